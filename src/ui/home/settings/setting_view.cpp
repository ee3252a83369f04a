/*
 * Runs the settings window: the view binds the buttons and draws the state, while the controller
 * toggles a setting in the hub and then has the view redraw its switches. The view keeps no copy
 * of a setting, so a refresh reads the hubs again. The answer to a reminder request first pays its
 * reward through the user hub and then refreshes the window if one is still open.
 */
#include "ui/home/settings/setting_view.h"

#include "config/car_tables.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/setting_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/core/application.h"
#include "engine/ui/image.h"
#include "shell/audio_manager.h"
#include "shell/notifications/notifications_mgr.h"
#include "shell/settings.h"
#include "shell/version.h"
#include "ui/framework/popups/tip_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/sound_switches.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

constexpr int kNotificationCoins = 500;
constexpr int kNoPrivacyPageText = 58013;
constexpr std::string_view kSchemeEnd = "://";
constexpr std::string_view kSecureScheme = "https://";
constexpr std::string_view kPrivacyPath = "/velmoraprivacy";

// Over https, whatever scheme the setting names.
void OpenPrivacyPage() {
  std::string_view host = Settings::Get().privacyHost;
  // Everything up to and including the scheme's end goes, then each trailing slash, so the path is
  // joined with exactly one. A setting that is just a scheme ends up empty and shows the tip.
  if (const size_t scheme = host.find(kSchemeEnd); scheme != host.npos)
    host.remove_prefix(scheme + kSchemeEnd.size());
  while (host.ends_with('/')) host.remove_suffix(1);
  if (host.empty()) return TipView::Show(kNoPrivacyPageText);
  App().openUrl(std::string(kSecureScheme).append(host).append(kPrivacyPath));
}

void OnNotificationPermissionRequestCompleted(bool granted) {
  UserData& user = UserHub::Ins().UserData();
  // The flag is tested first and set before the coins are added, so a later grant adds nothing.
  if (granted && !user.IsNotificationRewardClaimed()) {
    user.SetIsNotificationRewardClaimed(true);
    UserHub::Ins().AddCoinNum(kNotificationCoins);
  }
  // A refusal gets here too: the button is drawn from the permission and the flag, not from the
  // answer.
  if (const auto window = UIManager::Ins().GetWindow<SettingViewController>())
    window->View()->RefreshNotificationsBtn();
}

// The answer belongs to the hub, as the window may be gone when it comes.
void AskForReminders() {
  NotificationsMgr::Ins().RequestPermission(
      {&UserHub::Ins(), [](bool granted) { OnNotificationPermissionRequestCompleted(granted); }});
}

}  // namespace

REGISTER_WINDOW(SettingViewController);

void SettingView::OnInit() {
  SettingViewController* winCtrl = Ctrl<SettingViewController>().Get();
  BindClose("SafeArea/CloseBtn");
  BindButton("SafeArea/BG/Middle/Option1/Btn", {winCtrl, &SettingViewController::ToggleAudio});
  BindButton("SafeArea/BG/Middle/Option2/Btn", {winCtrl, &SettingViewController::ToggleMusic});
  BindButton("SafeArea/BG/Down/PrivacyBtn", {this, [] { OpenPrivacyPage(); }});
  m_NotificationsBtn = BindButton("SafeArea/BG/Down/NotificationsBtn", {this, [] { AskForReminders(); }});
  Require<RichText>("SafeArea/BG/Down/Version")->SetText(GameVersion());
  m_Tank = Require<Image>("SafeArea/BG/Up/Tank");
}

void SettingView::OnEnable(const WindowArgs&) {
  GarageHub& garage = GarageHub::Ins();
  // A car without a table row leaves the tank picture as it was.
  if (const auto* car = garage.GetCarTb(garage.GetCurrPlayCarID()))
    m_Tank->SetSprite(LoadSprite("ItemIcon", car->Icon));
  RefreshBtn();
  RefreshNotificationsBtn();
}

void SettingView::RefreshBtn() { ShowSoundSwitches(*this); }

void SettingView::RefreshNotificationsBtn() {
  SceneObject& button = m_NotificationsBtn->Host();
  // The button goes once permission is held. The reward mark has its own condition: a player who
  // took the coins and later withdrew the permission sees the button again, without the +500.
  button.SetActive(!NotificationsMgr::Ins().HasNotificationPermission());
  button.Require("Reward")->SetActive(!UserHub::Ins().UserData().IsNotificationRewardClaimed());
  button.Require<Text>("Reward/Text")->SetText(Format("+{0}", kNotificationCoins));
}

// Coming home with the effects off has turned their volume down as well.
void SettingViewController::ToggleAudio() {
  SettingHub::Ins().ToggleAudio();
  // Read after the toggle, so the volume follows the new state: 1 with effects on, 0 with them
  // off.
  AudioManager::Ins().SetEffectAudioVolume(SettingHub::Ins().SettingData().OpenAudio() ? 1 : 0);
  View()->RefreshBtn();
}

void SettingViewController::ToggleMusic() {
  SettingHub::Ins().ToggleMusic();
  View()->RefreshBtn();
}

}  // namespace tarnwick
