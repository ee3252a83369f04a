#pragma once

#include "battle/movement/move_base.h"

namespace tarnwick {

// Brings a monster up to the car, and hands it back to its tree once the car is within its reach.
class MonsterMove : public MoveBase {
 public:
  void Enter() override;

 private:
  void Tick() override;

  Handle<CommonEntityObject> playerentity;
  float Distance = 0;
};

// Walkers, and flyers that a boss calls straight to their post in front of the car.
class LandMove final : public MonsterMove {};

// Flyers that always come in from the edge.
class FlyMove final : public MonsterMove {
 public:
  void Enter() override;
};

}  // namespace tarnwick
