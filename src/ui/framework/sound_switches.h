#pragma once

namespace tarnwick {

class BaseView;

// Makes the view's "SafeArea/BG/Middle/Option1" (sound effects) and "Option2" (music) show the player's
// settings. Both are of the style SoundSwitch.
void ShowSoundSwitches(BaseView& view);

}  // namespace tarnwick
