#pragma once

namespace tarnwick {

// A window that stops the battle and silences it while it waits for the player. Two can be shown at once, as
// when the pause button is pressed while a skill choice is still loading, so the battle runs again only when
// the last shown one lets it go: picking a card must not restart the fight under the pause window.
class BattlePauser {
 public:
  virtual ~BattlePauser() = default;

 protected:
  static void PauseBattle();
  // Leaves the battle stopped while the window of another pauser is shown and enabled.
  void ResumeBattle() const;
  // For leaving the battle scene, which takes every window with it.
  static void ResumeBattleWhateverIsShown();
};

}  // namespace tarnwick
