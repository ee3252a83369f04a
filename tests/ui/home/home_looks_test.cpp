#include "data/hubs/equip_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/setting_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/core/application.h"
#include "framework/language.h"
#include "play/player/player.h"
#include "shell/game_test.h"
#include "support/paths.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/hub/pop_view.h"
#include "ui/home/rewards/box_gacha_view.h"

namespace test {
namespace {

using namespace tarnwick;

struct Screen {
  const char* name;
  Vec2 size;
  Insets insets;
};

constexpr Screen kScreens[] = {{"phone", {540, 960}, {}},
                               {"notched", {540, 1200}, {.top = 60, .bottom = 30}},
                               {"tablet", {768, 1024}, {}}};

// Audits the home screen and its popups, and leaves their pictures in shots/.
class SlowHomeLooks : public GameTest, public testing::WithParamInterface<std::tuple<Screen, const char*>> {
 public:
  void Run(const std::string& command) {
    const auto reply = _player.Run(command);
    EXPECT_TRUE(reply.ok) << command << ": " << reply.json;
  }
  void Look(const char* what) {
    const auto& [screen, language] = GetParam();
    Run("wait 1");
    Run("audit");
    Run(Format("shot {0}/shots/home-{1}-{2}-{3}.png", BuildFolder().string(), what, screen.name, language));
  }

 private:
  play::Player _player;
};

TEST_P(SlowHomeLooks, PassTheAudit) {
  const auto& [screen, language] = GetParam();
  App().screenSize = screen.size;
  App().screenInsets = screen.insets;
  BootGame();
  SettingHub::Ins().ChangeLanguage(language);
  Look("new");

  for (int level = 1; level < 4; ++level) LevelHub::Ins().SetPassNode(level, 3);
  UserHub::Ins().SetPowerNum(12);
  Run("tap MainView/SafeArea/DownInfo/Menu/Level");
  Run("tap LevelView/SafeArea/Middle/Progress/Node3");
  Look("box");
  Run("tap GetRewardView/GetBtn");
  Look("passed");
  Run("tap MainView/SafeArea/UpInfo/Currency/Power/PowerAddBtn");
  Look("power");
  Run("tap GetPowerView/SafeArea/BG/LeftBtn");

  ItemCounts many;
  for (int i = 0; i < 14; ++i) many[2001 + i] = 100;
  for (int i = 0; i < 6; ++i) many[3001 + i] = 5;
  UIManager::Ins().Show<BoxGachaViewController>({many});
  Look("rewards");
  Run("tap BoxGachaView/GetBtn");

  const auto nothing = Action::Unowned([] {});
  PopViewController::StartView(Int_Extension::ToLanguage(40034), nothing, nothing);
  Look("dialog");
}

INSTANTIATE_TEST_SUITE_P(Slow, SlowHomeLooks,
                         testing::Combine(testing::ValuesIn(kScreens),
                                          testing::Values("English", "ChineseSimplified",
                                                          "ChineseTraditional", "Korean")),
                         [](const auto& info) {
                           return Format("{0}_{1}", std::get<0>(info.param).name, std::get<1>(info.param));
                         });

}  // namespace
}  // namespace test
