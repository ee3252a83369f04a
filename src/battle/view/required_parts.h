#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace cfg {
class Tables;
}

namespace tarnwick {

// The parts of a template that the battle takes for granted, each named by its path below the template and,
// where a component is wanted there, the component's name too. Empty when nothing is missing.
std::vector<std::string> MissingMonsterParts(const SceneObject& monster);
std::vector<std::string> MissingPieceParts(const SceneObject& piece);

// One line naming what is missing, such as "Prefab/Monster/Gloop lacks BeatenPoint, healthBar/bg".
std::string DescribeMissingParts(std::string_view what, const std::vector<std::string>& missing);

// A line for each template of a monster or a piece that the tables name and that lacks a part.
std::vector<std::string> FindTemplatesMissingParts(const cfg::Tables& tables);

}  // namespace tarnwick
