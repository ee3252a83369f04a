#include "ui/battle/popups/battle_choose_view.h"

#include "battle/entity/player_entity.h"
#include "battle/world/battle_world.h"
#include "battle/world/game_world_manager.h"
#include "data/hubs/user_hub.h"
#include "engine/animation/motion.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/messages/event_name_define.h"
#include "shell/table_manager.h"
#include "shell/video/advertisement.h"
#include "ui/battle/chosen_skills.h"
#include "ui/battle/popups/skill_choose_cell.h"
#include "ui/framework/qb_button.h"

namespace tarnwick {

REGISTER_WINDOW(BattleChooseViewController);

namespace {

constexpr double kRevealInterval = 0.2;
// A card of this quality or better, the rarest that the deal offers, stands in a halo.
constexpr int kHaloQuality = cfg::item::PURPLE;
constexpr const char* kVideoFailed = "LOL 看广告失败";

}  // namespace

std::vector<SpritePtr> BattleChooseView::CardArt() {
  std::vector<SpritePtr> art;
  for (const cfg::skill::Skill& skill : AllTabs().TbSkill.DataList) {
    for (SpritePtr& sprite : SkillIconSprites(skill)) {
      const auto samePage = [&](const SpritePtr& kept) { return kept->texture == sprite->texture; };
      if (sprite && std::ranges::none_of(art, samePage)) art.push_back(std::move(sprite));
    }
  }
  return art;
}

void BattleChooseView::OnInit() {
  const auto forVideo = [this](auto onVideo) {
    return Action(this, [this, onVideo] { Advertisement::Instance().ShowRewardAd({this, onVideo}); });
  };
  chooseCells = Require("SafeArea/Middle/Grid")->GetAllInChildren<SkillChooseCell>();
  RangeAgainBtn =
      BindButton("SafeArea/Middle/ChangeOne/ChangeOneBtn", forVideo(&BattleChooseView::OnAgainVideo));
  GetAllBtn = BindButton("SafeArea/Middle/All/ChangeOneBtn", forVideo(&BattleChooseView::OnGetAllVideo));
  RangeAgainTxt = Require<Text>("SafeArea/Middle/ChangeOne/CountTxt");
  GetAllTxt = Require<Text>("SafeArea/Middle/All/CountTxt");
  _halos = Require("SafeArea/Middle/Halos")->Children();
  _glints = Require("SafeArea/Middle/Glints")->Children();
  RefreshCounts();
}

void BattleChooseView::OnEnable(const WindowArgs&) {
  m_NamedEvents.Listen<ChangeAdImageEventMessage>(EventNameDefine::CHANGEADIMG, this,
                                                  &BattleChooseView::RefreshAdIcon);
  RefreshAdIcon();
  DealForLevel();
}

void BattleChooseView::OnDisable() {
  m_NamedEvents.RemoveAllListeners();
  _reveal.Stop();
  _deal.clear();
}

void BattleChooseView::DealForLevel() {
  RangeFunc();
  if (_deal.empty()) return Close();
  PauseBattle();
  _reveal.Stop();
  _reveal = StartRoutine(this, Reveal());
}

void BattleChooseView::RangeFunc() {
  _deal = _deck.Deal(static_cast<int>(chooseCells.size()));
  for (size_t slot = 0; slot < _deal.size(); ++slot) chooseCells[slot]->Init(*_deal[slot], this);
}

// Each part pops in as it is switched on, and a rare card's halo with it. A card that was dealt nothing stays
// off. The world raises its level just after it opens this window, so the title reads it a frame later.
Routine BattleChooseView::Reveal() {
  const ObjectHandle title = Require("SafeArea/Title");
  std::vector<ObjectHandle> parts;
  for (size_t slot = 0; slot < chooseCells.size(); ++slot) {
    chooseCells[slot]->Host().SetActive(false);
    ShowHalo(slot);
    if (slot < _deal.size()) parts.emplace_back(chooseCells[slot]->Host());
  }
  for (const auto& button : {RangeAgainBtn, GetAllBtn})
    parts.emplace_back(button->Host().Parent())->SetActive(false);
  title->SetActive(false);

  co_await NextFrame();
  title->Require<Text>("Star/Text")->SetText(CurrentBattle().GetExtLevel());
  title->SetActive(true);
  for (const ObjectHandle part : parts) {
    part->SetActive(true);
    for (size_t slot = 0; slot < chooseCells.size(); ++slot) {
      if (ObjectHandle(chooseCells[slot]->Host()) == part) ShowHalo(slot);
    }
    co_await WaitRealSeconds(kRevealInterval);
  }
}

// The halo and glints of a slot are shown while its card is, when that card is of the rarest quality.
void BattleChooseView::ShowHalo(size_t slot) {
  const bool isRare = slot < _deal.size() && _deal[slot]->SkillQuality >= kHaloQuality &&
                      chooseCells[slot]->Host().IsActive();
  for (const auto* group : {&_halos, &_glints}) {
    if (slot < group->size()) (*group)[slot]->SetActive(isRare);
  }
}

// Every node builds a new car, so it is looked up afresh.
// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, as the next deal often replaces it.
void BattleChooseView::TakeSkills(SkillDeck::Skills skills) {
  for (const auto* skill : skills) {
    if (PlayerEntity* car = CurrentBattle().GetPlayerEntity()) car->AddSkill(skill, true);
    _deck.Take(*skill);
  }
  Close();
}

void BattleChooseView::Close() {
  CloseSelf();
  ResumeBattle();
}

void BattleChooseView::OnAgainVideo(bool success) {
  if (!success) return LogInfo(kVideoFailed);
  --AgainCount;
  RefreshCounts();
  RangeFunc();
  for (const auto& card : chooseCells) card->Host().Require<Motion>(".")->Play();
  for (size_t slot = 0; slot < chooseCells.size(); ++slot) {
    ShowHalo(slot);
    if (_halos[slot]->IsActive()) _halos[slot]->Require<Motion>(".")->Play();
  }
  LogInfo("LOL 看广告成功");
}

void BattleChooseView::OnGetAllVideo(bool success) {
  if (!success) return LogInfo(kVideoFailed);
  --GetAllCount;
  RefreshCounts();
  TakeSkills(_deal);
}

void BattleChooseView::RefreshCounts() {
  RangeAgainTxt->SetText(Format("{0}/{1}", AgainCount, MaxAgainCount));
  GetAllTxt->SetText(Format("{0}/{1}", GetAllCount, MaxGetAllCount));
  RangeAgainBtn->SetLock(AgainCount <= 0);
  GetAllBtn->SetLock(GetAllCount <= 0);
}

void BattleChooseView::RefreshAdIcon() {
  for (const auto& button : {RangeAgainBtn, GetAllBtn})
    button->Host().Require<Image>("Image")->SetSprite(UserHub::Ins().GetCouponSpite(true));
}

}  // namespace tarnwick
