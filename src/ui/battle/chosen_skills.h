#pragma once

#include <array>
#include <regex>
#include <string>

#include "config/skill_tables.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace tarnwick {

class QbText;

// The frame of the skill's quality and the skill's icon. A missing one is a logged error and null.
std::array<engine::SpritePtr, 2> SkillIconSprites(const cfg::skill::Skill& skill);
// Gives an image the frame of the skill's quality, and its child "Icon" the skill's icon.
void ShowSkillIcon(engine::ObjectHandle frame, const cfg::skill::Skill& skill);

// An amount of a skill's description, such as "+35%", "6%" or "2.5", sign and percent sign included.
const std::regex& SkillAmounts();
// The skill's name, with its grade where one name comes in several grades of the same words.
std::string GradedSkillName(const cfg::skill::Skill& skill);
// Gives a text the skill's name with its grade; a skill without one leaves the text empty and hidden.
void ShowSkillName(engine::Handle<QbText> text, const cfg::skill::Skill& skill);
// The battle skill whose description has that language id, if any.
const cfg::skill::Skill* SkillOfDescription(int languageID);

// Fills a row with an icon for each skill chosen in this run, named beneath it if asked. A tap on one opens
// its description.
void ShowChosenSkills(engine::ObjectHandle row, bool named = false);

}  // namespace tarnwick
