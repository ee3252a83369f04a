/*
 * Checks how the device's locale becomes a language that is then kept, and how the music follows
 * both its switch and the current scene.
 */
#include "data/hubs/setting_hub.h"

#include "config/language_tables.h"
#include "data/device_language.h"
#include "data/hub_test.h"
#include "engine/core/application.h"
#include "framework/messages/scene_event_define.h"

namespace tarnwick {
namespace {

using SettingHubTest = test::HubTest;

// The whole language code has to match, so "kok" is not taken for "ko". A script such as Hans
// outweighs the region HK, which follows it.
TEST(DeviceLanguage, IsNamedFromTheLocale) {
  for (const auto& [locale, name] : {std::pair("zh_CN.UTF-8", "ChineseSimplified"),
                                     {"zh_TW", "ChineseTraditional"},
                                     {"zh-Hans-HK", "ChineseSimplified"},
                                     {"ko", "Korean"},
                                     {"C.UTF-8", "English"},
                                     {"ja_JP", "Japanese"},
                                     {"kok_IN", "Unknown"}}) {
    EXPECT_EQ(LanguageNameOf(locale), name);
  }
}

TEST_F(SettingHubTest, TheLanguageOfTheFirstStartIsKept) {
  Restart();
  // With the folder emptied, the next start is a first start and takes Korean from the locale. The
  // later en_US must not replace it.
  std::filesystem::remove_all(DataFolder());
  App().locale = "ko_KR";
  StartHubs(FirstStart());
  App().locale = "en_US";
  Reopen();
  auto& hub = SettingHub::Ins();
  const auto& row = AllTabs().TbLanguage.Get(2042);
  EXPECT_EQ(hub.GetLanguageText(row.ID), row.Kr);
  hub.ChangeLanguage("Japanese");
  // A choice of Japanese shows the English text.
  EXPECT_EQ(hub.GetLanguageText(row.ID), row.En);
  EXPECT_EQ(hub.GetLanguageText(-5), "-5:Null");
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(SettingHubTest, TheMusicSwitchRestartsTheScenesMusic) {
  EXPECT_EQ(Presenter().music, SettingHub::kHomeMusic);
  SceneEventDefine::ChangeToBattleScene::SendEventMessage(1, GameMode::Battle);
  // The first toggle silences the music. The second must start the battle theme, as the scene has
  // changed since the home theme played.
  for (const int music : {0, SettingHub::kBattleMusic}) {
    SettingHub::Ins().ToggleMusic();
    EXPECT_EQ(Presenter().music, music);
  }
}

}  // namespace

}  // namespace tarnwick
