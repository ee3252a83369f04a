#pragma once

#include <deque>
#include <map>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "play/monkey/targets.h"

namespace play {

class Player;

// A player without sense or patience: it taps, drags, waits, leaves and moves the clock at random, and does
// not wait for the screen to come to rest. Most of its taps go to real buttons, the seldom pressed ones
// first.
class Monkey {
 public:
  // Its chance is seeded from the game's.
  explicit Monkey(Player& player);

  // Throws at a logged error or a balance below zero, and if the game cannot be brought home, which it tries
  // now and then and at the end.
  void Play(int actions);

  int Actions() const { return _actions; }
  int ButtonsPressed() const { return static_cast<int>(_presses.size()); }
  // After how many actions each window was up.
  const std::map<std::string, int>& ActionsByView() const { return _actionsByView; }
  const std::deque<std::string>& LastActions() const { return _lastActions; }

 private:
  void Act();
  void Check() const;
  void Note(std::string action);

  void TapButton();
  void PushOn();
  void TapButtonsInHaste();
  void TapAnywhere();
  void DragSomething();
  void DragAnywhere();
  void Wait();
  void Leave();
  void MoveClock();

  std::optional<Target> ChooseButton();
  void Press(const Target& button);
  void EndDrag();
  engine::Vec2 DropPoint();
  engine::Vec2 AnyPoint();
  float Between(float from, float to);
  bool Chance(float share) { return Between(0, 1) < share; }
  template <class List>
  const auto& AnyOf(const List& list) {
    return list[_random() % std::size(list)];
  }

  Player& _player;
  std::mt19937 _random;
  int _actions = 0;
  std::map<std::string, int> _presses;
  std::map<std::string, int> _actionsByView;
  std::deque<std::string> _lastActions;
  std::string _firstError;
  engine::LogTap _errorTap;
};

}  // namespace play
