/*
 * Shows the sign-in days and hands out the reward of the next one due. The view redraws from the
 * LoginHub and the reward table, and the controller maps messages and taps onto those redraws.
 * Both claim buttons end in Offer, directly or after a video, and the claim is recorded only when
 * the callback given to the reward popup runs. That callback then refreshes the sign-in window if
 * it is still open.
 */
#include "ui/home/login/login_view.h"

#include "config/gift_tables.h"
#include "data/hubs/login_hub.h"
#include "data/hubs/setting_hub.h"
#include "data/rewards.h"
#include "engine/render/atlas.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "framework/log.h"
#include "framework/messages/setting_event_define.h"
#include "framework/messages/user_event_define.h"
#include "shell/global_config.h"
#include "shell/table_manager.h"
#include "shell/video/advertisement.h"
#include "ui/framework/item_cell.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/qb_text.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/login/login_cell.h"
#include "ui/home/rewards/box_gacha_view.h"

namespace tarnwick {
namespace {

constexpr int kLastDay = GlobalConfig::LoginRewardPeriod;
constexpr int kLastDayRow = 10007;
constexpr float kRewardScale = 0.8f;
constexpr const char* kAtlas = "MainViewAtlas";

// The claim belongs to the hub, as the window may be gone by the time the reward is taken.
void Offer(const ItemCounts& items) {
  const auto claim = [] {
    // The hub moves on before the redraw, which reads the new state from it.
    LoginHub::Ins().GetRewardSuccess();
    if (const auto window = UIManager::Ins().GetWindow<LoginViewController>())
      window->View()->RefrashSignin();
  };
  UIManager::Ins().Show<BoxGachaViewController>({items, RewardHelp{{&LoginHub::Ins(), claim}}});
}

}  // namespace

REGISTER_WINDOW(LoginViewController);

// Objects found here are kept in handles that the later redraws rely on.
void LoginView::OnInit() {
  const auto winCtrl = Ctrl<LoginViewController>();
  BindClose("SafeArea/BG/Title/CloseBtn");
  content = Require("SafeArea/BG/Content");
  getBtn = BindButton("SafeArea/Down/LeftBtn", {winCtrl.Get(), &LoginViewController::GetReward});
  doubleBtn = BindButton("SafeArea/Down/RightBtn", {winCtrl.Get(), &LoginViewController::DoubleGetReward});
  gettedText = Require<QbText>("SafeArea/Down/Text");
  sevenDay = Require("SafeArea/BG/SevenDay");
  sevenMask = sevenDay->Require("Mask");
  RewardObj = sevenDay->Require("Adorn/Reward");
  sevenDay->Require<QbText>("Top/Text")->SetLanguage(LoginCell::kDayText, kLastDay);
}

// Used on opening and when a new day begins. A claim redraws only the sign-in part, as neither the
// lettering nor the last day's reward changes with it.
void LoginView::RefrashView() {
  RefrashSignin();
  RefrashTextImg();
  RefrashSevenDayReward();
}

void LoginView::RefrashSignin() {
  RefreshDays();
  // The buttons and the text exclude each other: either a day can be taken, or the text stands in
  // their place.
  const bool isDue = LoginHub::Ins().CanGetReward();
  for (const auto& button : {getBtn, doubleBtn}) {
    button->Host().SetActive(isDue);
    button->SetRedPointActive(isDue);
  }
  gettedText->Host().SetActive(!isDue);
}

void LoginView::RefreshDays() {
  const auto& days = AllTabs().TbLoginReward.DataList;
  const TemplatePtr signCell = LoadAsset<Template>("Prefab/UI/Cell/LoginCell");
  // The cards are built anew on each refresh, so the old ones must go first or they would pile up.
  SceneObject_Extension::ClearAllChild(content);
  // The loop stops before the last row, which has the large card: seven rows give cards for days 1
  // to 6. Day 1 is row 0, hence the day - 1.
  for (int day = 1; day < std::ssize(days); ++day) {
    const auto& reward = days[day - 1].Reward.at(0);
    SceneObject_Extension::Instantiate(signCell, content)->Get<LoginCell>()->Init(day, reward.Id, reward.Num);
  }

  const LoginData& login = LoginHub::Ins().LoginData();
  // The last day is due when it has been reached and the index has not moved past it.
  const bool isLastDue = login.CurrRewardIndex() <= kLastDay && login.LoginDay() >= kLastDay;
  sevenDay->Require<Image>("Top")->SetSprite(LoadSprite(kAtlas, isLastDue ? "OrangeDayTop" : "SevenDayTop"));
  // The index is past the row count only after the last day is taken: with seven rows, at 8.
  sevenMask->SetActive(login.CurrRewardIndex() > std::ssize(days));
}

void LoginView::RefrashTextImg() {
  const auto atlas = LoadAsset<Atlas>(ResPathDefine::ATLAS_PREFIX + std::string(kAtlas));
  // The sprite name is built from the language, and the atlas is asked first, so a language
  // without its own picture gets the English one.
  const std::string own = "Login" + SettingHub::Ins().GetCurrLanguage();
  sevenDay->Require<Image>("TextImg")->SetSprite(LoadSprite(kAtlas, atlas->Find(own) ? own : "LoginEnglish"));
}

void LoginView::RefrashSevenDayReward() {
  // Without this row the last card is left without reward cells.
  if (const auto* day = FindRow(AllTabs().TbLoginReward, kLastDayRow)) {
    ShowRewardCells(*this, RewardObj, day->Reward, kRewardScale);
  }
}

void LoginViewController::OnEnable(const WindowArgs&) {
  m_EventGroup.Listen<UserEventDefine::ADSuccess>(this, &LoginViewController::OnADSuccess);
  m_EventGroup.Listen<UserEventDefine::RefrashAllDaily>(this, &LoginViewController::OnRefrashAllDaily);
  m_EventGroup.Listen<SettingEventDefine::LanguageChanged>(this, &LoginViewController::OnLanguageChanged);
}

void LoginViewController::OnADSuccess() { View()->RefrashSignin(); }

// A day that has just begun may be taken at once.
void LoginViewController::OnRefrashAllDaily() { View()->RefrashView(); }

void LoginViewController::OnLanguageChanged() { View()->RefrashTextImg(); }

void LoginViewController::GetReward() {
  // An empty result means there is nothing to take, and the tap does nothing.
  if (const auto items = LoginHub::Ins().GetRewardList()) Offer(*items);
}

void LoginViewController::DoubleGetReward() {
  const auto items = LoginHub::Ins().GetRewardList();
  if (!items) return;
  // The video's cover lifts after a while, so the day may have been taken before the answer comes.
  const int day = LoginHub::Ins().LoginData().CurrRewardIndex();
  // The doubled items and the day are copied into the callback, as this method has returned by the
  // time the video ends. If the index has moved on by then, no second reward is offered for that
  // day.
  const auto onAnswer = [itemDic = Doubled(*items), day](bool earned) {
    if (!earned) return Log::Warning("观看广告失败");
    if (LoginHub::Ins().LoginData().CurrRewardIndex() == day) Offer(itemDic);
  };
  // The LoginHub owns the callback, so closing this window does not cancel the answer.
  Advertisement::Instance().ShowRewardAd({&LoginHub::Ins(), onAnswer});
}

}  // namespace tarnwick
