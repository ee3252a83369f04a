/*
 * Keeps the installed screens in a service that begins with the silent base class, so Screens()
 * works before any installation.
 */
#include "battle/world/battle_screens.h"

namespace tarnwick {
namespace {

struct InstalledScreens {
  std::shared_ptr<BattleScreens> screens = std::make_shared<BattleScreens>();
};

}  // namespace

BattleScreens& Screens() { return *Service<InstalledScreens>().screens; }

void InstallScreens(std::shared_ptr<BattleScreens> screens) {
  Service<InstalledScreens>().screens = std::move(screens);
}

}  // namespace tarnwick
