#pragma once

#include <array>

#include "config/skill_tables.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

// The frame of the skill's quality and the skill's icon. A missing one is a logged error and null.
std::array<engine::SpritePtr, 2> SkillIconSprites(const cfg::skill::Skill& skill);
// Gives an image the frame of the skill's quality, and its child "Icon" the skill's icon.
void ShowSkillIcon(engine::ObjectHandle frame, const cfg::skill::Skill& skill);

// Fills a row with an icon for each skill chosen in this run. A tap on one opens its description.
void ShowChosenSkills(engine::ObjectHandle row);

}  // namespace tarnwick
