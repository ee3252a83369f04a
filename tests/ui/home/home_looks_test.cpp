/*
 * Leads the home screen through a series of states and audits each one with Look under its own
 * name. The order matters, since each step starts from the screen that the last one left and
 * closes its popup by button before the next is opened.
 */
#include "data/hubs/equip_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "framework/language.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/hub/pop_view.h"
#include "ui/home/rewards/box_gacha_view.h"
#include "ui/looks_test.h"

namespace test {
namespace {

using namespace tarnwick;

// Audits the home screen and its popups.
using SlowHomeLooks = LooksTest;

TEST_P(SlowHomeLooks, PassTheAudit) {
  Look("home-new");

  // Three passed chapters make the box at Node3 ready to be claimed.
  for (int level = 1; level < 4; ++level) LevelHub::Ins().SetPassNode(level, 3);
  UserHub::Ins().SetPowerNum(12);
  Run("tap MainView/SafeArea/DownInfo/Menu/Level");
  Run("tap LevelView/SafeArea/Middle/Progress/Node3");
  Look("home-box");
  Run("tap GetRewardView/GetBtn");
  Look("home-passed");
  Run("tap MainView/SafeArea/UpInfo/Currency/Power/PowerAddBtn");
  Look("home-power");
  Run("tap GetPowerView/SafeArea/BG/LeftBtn");

  // Twenty kinds of item in one reward, fourteen with ids from 2001 and six from 3001, fill the
  // window far more than a single prize would.
  ItemCounts many;
  for (int i = 0; i < 14; ++i) many[2001 + i] = 100;
  for (int i = 0; i < 6; ++i) many[3001 + i] = 5;
  UIManager::Ins().Show<BoxGachaViewController>({many});
  Look("home-rewards");
  Run("tap BoxGachaView/GetBtn");

  const auto nothing = Action::Unowned([] {});
  PopViewController::StartView(Int_Extension::ToLanguage(40034), nothing, nothing);
  Look("home-dialog");
}

INSTANTIATE_LOOKS(SlowHomeLooks);

}  // namespace
}  // namespace test
