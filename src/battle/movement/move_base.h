#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

class CommonEntityObject;

// The angle in degrees, from 0 to 360, of the way from `endPos` to `startPos`. Art that points left, turned
// by it, points from the start to the end.
float AddRotation(Vec2 startPos, Vec2 endPos);

// Moves a role along the road from Enter to Exit. It sits on the role's child "Move".
class MoveBase : public Component {
 public:
  void SetCommonEntityObject(Handle<CommonEntityObject> role) { _monsterEntityObject = role; }
  Handle<CommonEntityObject> GETMonsterEntityObject() const { return _monsterEntityObject; }
  // Only the sign of x counts.
  void SetDirection(Vec2 value) { direction = value; }

  virtual void Enter();
  virtual void Exit() { isStat = false; }
  // Plays an animation on track 0 and has AniEndAction called at each completion.
  void SetSkeletonAnimation(const std::string& name, bool loop);

  void OnUpdate() override {
    if (isStat) Tick();
  }

  bool IsDone = false;

 protected:
  virtual void Tick() {}
  virtual void AniEndAction() {}
  // Loops "move", or "stand" for a rig without it.
  virtual void PlayMove();

  CommonEntityObject& Role() const;
  // Along x, with its sign.
  float Velocity() const;

  int trackIndex = 5;

 private:
  bool isStat = false;
  Handle<CommonEntityObject> _monsterEntityObject;
  Vec2 direction{-1, 0};
};

}  // namespace tarnwick
