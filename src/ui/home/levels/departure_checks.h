#pragma once

namespace tarnwick {

// What the player is told when a battle cannot start.

void PromptToFillSlots();
// The same, unless the guide takes over.
void GuideToFillSlots();
// Gives whether there is too little.
bool RefuseWithoutPower(int cost);

}  // namespace tarnwick
