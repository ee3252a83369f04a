#pragma once

#include "framework/named_event_group.h"
#include "ui/battle/popups/battle_pauser.h"
#include "ui/battle/popups/skill_deck.h"
#include "ui/framework/base_controller.h"

namespace engine {
class Text;
}

namespace tarnwick {

class SkillChooseCell;

// Pauses the fight at each new level and deals three skills, of which the player takes one. A video deals
// again or takes all three. The window is kept for the whole run, and with it the deck and the videos left.
// A level that comes while it is opening or open is not dealt for.
class BattleChooseView : public BaseView, public BattlePauser {
 public:
  // One sprite on each picture that its cards may draw, whichever skills they are dealt. A fight fetches
  // these behind its loading cover and keeps them, so that the first level-up of a game unpacks no pictures.
  static std::vector<SpritePtr> CardArt();

  void ChooseSkillFunc(const cfg::skill::Skill& skill) { TakeSkills({&skill}); }

 private:
  static constexpr int MaxAgainCount = 10;
  static constexpr int MaxGetAllCount = 3;

  void OnInit() override;
  void OnEnable(const WindowArgs&) override;
  void OnDisable() override;

  void DealForLevel();
  void RangeFunc();
  Routine Reveal();
  void ShowHalo(size_t slot);
  void TakeSkills(SkillDeck::Skills skills);
  void Close();
  void OnAgainVideo(bool success);
  void OnGetAllVideo(bool success);
  void RefreshCounts();
  void RefreshAdIcon();

  std::vector<Handle<SkillChooseCell>> chooseCells;
  std::vector<ObjectHandle> _halos;   // behind the card of each slot
  std::vector<ObjectHandle> _glints;  // over it
  Handle<QbButton> RangeAgainBtn;
  Handle<QbButton> GetAllBtn;
  Handle<Text> RangeAgainTxt;
  Handle<Text> GetAllTxt;
  int AgainCount = MaxAgainCount;
  int GetAllCount = MaxGetAllCount;
  SkillDeck _deck;
  SkillDeck::Skills _deal;  // the present deal
  RoutineHandle _reveal;
  NamedEventGroup m_NamedEvents;
};

class BattleChooseViewController
    : public WindowController<BattleChooseView, WindowLayer::POP, CacheTime::MAX> {};

}  // namespace tarnwick
