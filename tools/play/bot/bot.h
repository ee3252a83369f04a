#pragma once

#include <vector>

#include "play/bot/hands.h"
#include "play/bot/screens.h"

namespace play {

// Plays the campaign as a sensible player would who sits down once a day, by taps and drags alone. It looks
// at which window is up, does what that one calls for, and looks again.
class Bot {
 public:
  struct Habits {
    bool upgrades = true;       // without, it buys and upgrades nothing at home
    bool refreshes = true;      // without, it makes do with the first offers of each node
    bool watchesVideos = true;  // without, it still spends its coupons
  };

  // One attempt at a chapter.
  struct Run {
    int chapter;
    int day;
    bool isVictory;
    std::vector<int> lowestHealth;  // per cent, for each node that it fought
  };

  Bot(Player& player, Habits habits);

  // Ends at home. Throws if the game gets stuck, or if a chapter holds it up for kMostDaysOnAChapter.
  void Pass(int chapters);

  const std::vector<Run>& Runs() const { return _runs; }
  int Victories() const;
  // How often it ran out of power and came back the next morning.
  int Days() const { return _days; }

 private:
  static constexpr int kMostDaysOnAChapter = 10;

  void Act();
  void Fight();
  void EndRun();
  bool AnswerRunWindow();
  bool DismissPopup();
  void StayHome();
  void DoErrands();
  bool FindPower();
  void Sleep();

  Hands _hands;
  Habits _habits;
  Arsenal _arsenal;
  std::vector<Run> _runs;
  std::vector<int> _lowestHealth;
  int _days = 0;
  int _daysOnChapter = 0;
  int _defeatsToday = 0;
};

}  // namespace play
