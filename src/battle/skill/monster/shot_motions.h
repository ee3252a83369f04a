#pragma once

#include "config/bullet_tables.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {

// Carries a monster's shot through one flight.
class GunBaseMotion : public Component {
 public:
  virtual void Init(Vec2 MoveFoward, float MoveSpeeds, Vec2 StartPoint, Vec2 Target, float rotate,
                    const cfg::bulletconfig::BulletConfig& bulletConfig);

  bool GetStart() const { return _bulletConfig != nullptr; }
  float GetSurviveTiem() const { return _surviveTiem; }
  bool IsNormalBulletType() const { return _bulletConfig && _bulletConfig->AtkType == 0; }
  void OnUpdate() final;

  bool isCanRotation = false;

 protected:
  virtual void Advance() = 0;
  void Spin();

  Vec2 _moveFoward;
  float _moveSpeeds = 0;
  Vec2 _startPoint;
  Vec2 _target;

 private:
  float _surviveTiem = 0;
  const cfg::bulletconfig::BulletConfig* _bulletConfig = nullptr;
};

// A straight line.
class BallisticsMotion : public GunBaseMotion {
  void Advance() override;
};

// A tumbling arc that ends just short of its target.
class GrenadeMotion : public GunBaseMotion {
 public:
  void Init(Vec2 MoveFoward, float MoveSpeeds, Vec2 StartPoint, Vec2 Target, float rotate,
            const cfg::bulletconfig::BulletConfig& bulletConfig) override;

 private:
  void Advance() override { Spin(); }
};

// A beam that shoots out to the left of its object and narrows a little. Its collider follows its sprite.
// It grows by a fixed step each frame, worked out from the length of the frame it was fired in.
class LaserMotion : public GunBaseMotion {
 public:
  float EvaluateCurrentWidth(float elapsed) const;

  void Init(Vec2 MoveFoward, float MoveSpeeds, Vec2 StartPoint, Vec2 Target, float rotate,
            const cfg::bulletconfig::BulletConfig& bulletConfig) override;

 private:
  void Advance() override;
  void Resize(Vec2 size);

  float _distance = 0;  // the full length
  float _movedis = 0;   // growth per frame
  float _move_x = 0;    // the length so far
  float _baseWidth = 1;
  float _targetWidth = 1;
  float _currentWidth = 1;
  float _elapsedTime = 0;
};

}  // namespace tarnwick
