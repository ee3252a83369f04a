#pragma once

#include "config/skill_tables.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

class BattleChooseView;

// One card of the skill choice. Its child "Quality" holds a card body for each quality, named by its number.
// The card names its skill, with the grade of a skill that comes in grades, and sets the amount of its
// description large in its place among the words.
class SkillChooseCell : public Component {
 public:
  void Init(const cfg::skill::Skill& skill, Handle<BattleChooseView> battleChooseView);
  const cfg::skill::Skill& Skill() const { return *_skill; }

 private:
  void OnChoose();

  const cfg::skill::Skill* _skill = nullptr;
  Handle<BattleChooseView> battleChoose;
};

}  // namespace tarnwick
