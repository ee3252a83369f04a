/*
 * Drives the battle HUD from a per-frame update and from events. Initialisation looks up the
 * widgets and builds the ultimate's panel; enabling then subscribes the view and that panel to
 * events, so the panel has to exist first. Each frame the update refreshes the bars at intervals,
 * lets the oil grow and settles the hit warning. Disabling undoes the subscriptions and the frame
 * callback.
 */
#include "ui/battle/hud/game_battle_view.h"

#include "battle/entity/player_entity.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "data/hubs/level_progress_hub.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/frame_helper.h"
#include "framework/messages/event_name_define.h"
#include "framework/messages/game_battle_view_define.h"
#include "framework/skeleton_animation_tools.h"
#include "ui/battle/chosen_skills.h"
#include "ui/battle/popups/battle_choose_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {

REGISTER_WINDOW(GameBattleViewController);

void GameBattleView::OnInit() {
  const ObjectHandle bottom = Require("SafeArea/Bottom");
  AttrContent = bottom->Require("ScrollView/Viewport/AttrContent");
  _hpText = bottom->Require<Text>("BloodVolume/Text");
  _shieldText = bottom->Require<Text>("ShieldProtectionVolume/Text");
  _healthSlider = bottom->Require<Slider>("HealthBar");
  _shieldImage = bottom->Require<Image>("HealthBar/Shield");
  _healthBarAnim = bottom->Require<UiSkeleton>("HealthBar/HealthBarAnim");
  _expSlider = Require<Slider>("SafeArea/Top/ExperienceBar");
  _extLevelText = Require<Text>("SafeArea/Top/ExperienceBar/Handle Slide Area/Handle/Text");
  _startActionSG = Require<UiSkeleton>("SafeArea/Pop/StartAction");
  _areaCompleteSG = Require<UiSkeleton>("SafeArea/Pop/AreaComplete");
  waringObj = Require("Waring");
  _ultimate = MakeOwned<UltimatePanel>(bottom);
  RefreshAtrr();
}

void GameBattleView::OnEnable(const WindowArgs&) {
  // The preparation screen shares this layer and is built first, yet has to cover the HUD.
  RootCanvas()->sortingOrder = 0;

  m_EventGroup.Listen<GameBattleViewDefine::ShowRegionThrough>(this, &GameBattleView::PlayRegionThrough);
  m_EventGroup.Listen<GameBattleViewDefine::ShowActionBegins>(this, &GameBattleView::PlayActionBegins);
  m_EventGroup.Listen<GameBattleViewDefine::ShowWaring>(this, &GameBattleView::OnCarHit);
  m_EventGroup.Listen<GameBattleViewDefine::SaveBattleData>(_ultimate.get(), &UltimatePanel::Save);
  m_NamedEvents.Listen<ChangeAdImageEventMessage>(EventNameDefine::CHANGEADIMG, _ultimate.get(),
                                                  &UltimatePanel::UpdateOilAdIcon);
  m_NamedEvents.Listen<RefreshBattleTeXingEventMessage>(EventNameDefine::REFRESHBATTLETEXING, this,
                                                        &GameBattleView::RefreshAtrr);
  FrameHelper::Ins().AddUpdate(FrameUpdateType::UPDATE, {this, &GameBattleView::OnUpdate});
  // Starts the panel's oil and top-ups for this run; the update after it fills the bars without
  // waiting for the next frame.
  _ultimate->UpdateUI();
  OnUpdate();
}

void GameBattleView::OnDisable() {
  m_EventGroup.RemoveAllListeners();
  m_NamedEvents.RemoveAllListeners();
  FrameHelper::Ins().RemoveUpdate(FrameUpdateType::UPDATE, {this, &GameBattleView::OnUpdate});
}

// Between nodes there is no car, and everything stands still.
void GameBattleView::OnUpdate() {
  if (Time::Now() - currentTime > refreshInterval) {
    // The time stamp is set only once a car was found, so without one this check repeats every
    // frame and returns before oil and warning are touched. As soon as a car appears, the bars
    // refresh at once.
    const PlayerEntity* car = CurrentBattle().GetPlayerEntity();
    if (!car) return;
    UpdateBars(*car);
    _ultimate->UpdateHighlight();
    currentTime = Time::Now();
  }
  _ultimate->RecoverOil();
  UpdateWaring();
}

void GameBattleView::UpdateBars(const PlayerEntity& car) {
  // Health and shield are both drawn as shares of maximum health: with a maximum of 120, a shield
  // of 30 fills a quarter. A maximum of zero gives an empty bar instead of a division by zero.
  const auto share = [&car](int amount) {
    return car.GetMaxHP() > 0 ? static_cast<float>(amount) / car.GetMaxHP() : 0;
  };
  const int hp = std::max(ToInt(car.GetHP()), 0);
  const int shield = ToInt(car.GetShield());
  _hpText->SetText(hp);
  _shieldText->SetText(shield);
  _healthSlider->SetValue(share(hp));
  _shieldImage->SetFillAmount(share(shield));
  _expSlider->SetValue(CurrentBattle().GetExpPercent());
  _extLevelText->SetText(CurrentBattle().GetExtLevel());
}

void GameBattleView::UpdateWaring() {
  // Each hit restarts the two seconds: hits at 10 and 11.5 keep the warning up until 13.5.
  const bool isHurt = Time::Now() - currentWaringTime < waringInterval;
  // The warning object's own active flag serves as the memory of the last state. Acting only on a
  // change keeps the looping animation from being restarted every frame.
  if (isHurt == waringObj->IsActive()) return;
  waringObj->SetActive(isHurt);
  _healthBarAnim->Host().SetActive(isHurt);
  if (isHurt) SkeletonAnimationTools::Play(_healthBarAnim, "stand", 0, true);
}

void GameBattleView::RefreshAtrr() { ShowChosenSkills(AttrContent); }

void GameBattleView::PlayActionBegins() {
  PlayBanner(_startActionSG);
  OfferOwedChoice();
}

// Each level after the first brings one skill, so a resumed run whose skills are fewer than its levels was
// quit while a choice was up. Its first fight offers that choice again: one choice, however many are short,
// as a level that comes while a choice is up brings none of its own.
void GameBattleView::OfferOwedChoice() {
  LevelProgressHub& progress = LevelProgressHub::Ins();
  if (!progress.IsRecoveryGame) return;
  const LevelProgressData& saved = progress.LevelProgressData();
  // At level 4 three skills are expected: a save with two gets the offer, one with three does not.
  if (std::ssize(saved.Skills()) >= saved.ExpLevel() - 1) return;
  // A choice window that is already opening serves the same purpose, so no second one is
  // requested.
  if (UIManager::Ins().GetOpening<BattleChooseViewController>()) return;
  UIManager::Ins().ShowWindowAsync<BattleChooseViewController>();
}

void GameBattleView::PlayBanner(Handle<UiSkeleton> banner) {
  // The callback given to the animation player switches the banner's object off. It captures the
  // handle alone, so both banners can share this function.
  const Action hide{banner, [banner] { banner->Host().SetActive(false); }};
  SkeletonAnimationTools::Play(banner, 0, "jz", "", false, hide);
}

}  // namespace tarnwick
