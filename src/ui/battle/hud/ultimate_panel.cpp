/*
 * Connects the oil tank to its gauge, its top-up button and the ultimate's button. Starting a run
 * fits the tank to the car and loads oil and top-ups; after that, recovery, firing and watched
 * videos change the tank and then redraw what depends on it. Time comes from the game's clock,
 * which is halted while a video is requested.
 */
#include "ui/battle/hud/ultimate_panel.h"

#include <cmath>

#include "battle/entity/player_entity.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/language.h"
#include "framework/messages/task_event_define.h"
#include "shell/global_config.h"
#include "shell/video/advertisement.h"
#include "ui/framework/qb_button.h"

namespace tarnwick {
namespace {

constexpr float kTroubleBelow = 0.3f;  // of the car's health
constexpr int kClearChapterText = 2071;

int AdIncreaseOilCount() { return GlobalConfig::ValueOf(116); }
int TopUpsPerRun() { return GlobalConfig::ValueOf(117); }
int UnlockingChapter() { return GlobalConfig::ValueOf(118); }

// Looked up on each use, and null while no car exists, so callers check it before use.
PlayerEntity* Car() { return CurrentBattle().GetPlayerEntity(); }

}  // namespace

// The gauge's root must stay declared before the four handles found below it, as members are
// initialised in the order of their declaration.
UltimatePanel::UltimatePanel(ObjectHandle parent)
    : _bigMoveBtn(parent->Require<QbButton>("BigMove")),
      _bigMoveIcon(parent->Require<Image>("BigMove/Icon")),
      _bigMoveEffect(parent->Require("BigMove/Effect")),
      _bigMoveGasoline(parent->Require("BigMove/Gasoline")),
      _bigMoveGasolineText(parent->Require<Text>("BigMove/Gasoline/Text")),
      _bigMoveUnlockText(parent->Require<Text>("BigMove/UnLockText")),
      _gasoline(parent->Require("GasolineVolume")),
      _gasolineFore(_gasoline->Require<Image>("Fore")),
      _gasolineText(_gasoline->Require<Text>("Text")),
      _gasolineAdBtn(_gasoline->Require<QbButton>("Icon")),
      _gasolineIconAd(_gasoline->Require<Image>("Icon/Icon/Ad")) {
  _bigMoveBtn->AddListener({this, &UltimatePanel::OnBigMove});
  _gasolineAdBtn->AddListener({this, &UltimatePanel::OnTopUp});
  _bigMoveUnlockText->SetText(Int_Extension::ToLanguage(kClearChapterText, ToString(UnlockingChapter())));
  UpdateOilAdIcon();
  UpdateBigMoveBtnState();
}

void UltimatePanel::UpdateUI() {
  if (const PlayerEntity* car = Car()) {
    // Fitting comes before the price is written below, since the price is read from the tank.
    // Without a car the tank keeps its earlier figures.
    _oil.Fit(*car);
    const std::string& icon = car->GetCarSkillAttributeConfig().GetData().Icon;
    _bigMoveIcon->SetSprite(ResManager::Ins().LoadSprite("Atlas/CarSkillIcon", icon));
  }
  _bigMoveGasolineText->SetText(Format("X{0}", _oil.Price()));

  LevelProgressHub& progress = LevelProgressHub::Ins();
  const float oil = progress.IsRecoveryGame ? static_cast<float>(progress.LevelProgressData().OilCount()) : 0;
  _oil.Start(oil, LevelHub::Ins().GetCurrPassLevel() >= UnlockingChapter(), Time::Now());
  // A resumed run keeps the top-ups it had left; a new one gets the full number from the settings.
  AdCount = progress.IsRecoveryGame ? progress.LevelProgressData().OilAdCount() : TopUpsPerRun();
  UpdateOilCount(0, 0);
  UpdateTopUpBtnState();
  UpdateBigMoveBtnState();
}

void UltimatePanel::Save() const {
  LevelProgressData& saved = LevelProgressHub::Ins().LevelProgressData();
  saved.SetOilCount(ToInt(_oil.Oil()));
  saved.SetOilAdCount(AdCount);
}

void UltimatePanel::RecoverOil() {
  if (!_oil.Recover(Time::Now())) return;
  ShowOil();
  UpdateBigMoveBtnState();
}

// The text shows the nearest whole number, while the fill uses the exact amount.
void UltimatePanel::ShowOil() { UpdateOilCount(ToInt(std::nearbyint(_oil.Oil())), _oil.Oil() / oilMaxCount); }

void UltimatePanel::UpdateOilCount(int count, float precent) {
  _gasolineText->SetText(count);
  _gasolineFore->SetFillAmount(precent);
}

bool UltimatePanel::IsReady() const { return _oil.IsReady(Time::Now()); }

void UltimatePanel::UpdateBigMoveBtnState() {
  _bigMoveUnlockText->Host().SetActive(!_oil.IsUnlocked());
  _bigMoveGasoline->SetActive(_oil.IsUnlocked());
  _gasoline->SetActive(_oil.IsUnlocked());
  // The lock is worked out only when this runs, such as after a gain or a shot; the highlight is
  // also refreshed with the HUD's bars.
  _bigMoveBtn->SetLock(!IsReady());
  UpdateHighlight();
}

void UltimatePanel::UpdateHighlight() { SetBigMoveEffect(IsReady()); }

void UltimatePanel::SetBigMoveEffect(bool state) {
  const PlayerEntity* car = Car();
  // Health loses its fraction before the comparison: 250.7 of 1000 counts as 0.25 and lights the
  // button if the ultimate is ready, while 400 of 1000 does not.
  _bigMoveEffect->SetActive(state && car && std::trunc(car->GetHP()) / car->GetMaxHP() < kTroubleBelow);
}

void UltimatePanel::OnBigMove() {
  if (!_oil.CanAfford() || !Car() || Car()->IsDead) return;
  CurrentBattle().GetPlayerEntityObject()->StartSkill();
  // Spending also stamps the cool-down's start, so the refresh that follows finds the ultimate not
  // ready and locks the button.
  _oil.Spend(Time::Now());
  UpdateBigMoveBtnState();
  TaskEventDefine::CompleteMainTask::SendEventMessage(TaskEventType::UltimateSkill, 1, 0);
}

void UltimatePanel::OnTopUp() {
  if (AdCount <= 0) return;
  const float scale = Time::Scale();
  Time::SetScale(0);
  // The clock is stopped before the request. If no video starts, the earlier scale is put back
  // here, because no callback is relied on to do it.
  if (!Advertisement::Instance().ShowRewardAd({this, &UltimatePanel::OnTopUpVideo})) Time::SetScale(scale);
}

void UltimatePanel::OnTopUpVideo(bool ok) {
  Time::SetScale(1);
  // A video that was not completed gives no oil and uses up no top-up.
  if (!ok) return;
  _oil.Add(static_cast<float>(AdIncreaseOilCount()));
  ShowOil();
  --AdCount;
  // Saved after both the oil and the count have changed, so the stored run never has the oil with
  // the top-up still unspent.
  Save();
  UpdateOilAdIcon();
  UpdateTopUpBtnState();
}

void UltimatePanel::UpdateTopUpBtnState() {
  _gasolineIconAd->Host().SetActive(AdCount > 0);
  _gasolineAdBtn->SetLock(AdCount <= 0);
}

void UltimatePanel::UpdateOilAdIcon() { _gasolineIconAd->SetSprite(UserHub::Ins().GetCouponSpite(false)); }

}  // namespace tarnwick
