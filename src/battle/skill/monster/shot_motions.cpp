/*
 * Moves a monster's shot frame by frame, once Init has stored its bullet row. OnUpdate then calls
 * the subclass's Advance. A plain bullet moves along its heading, a grenade leaves its path to a
 * tween and only spins, and a beam stays in place while its sprite and collider grow.
 */
#include "battle/skill/monster/shot_motions.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/library/bezier_utils.h"

namespace tarnwick {
namespace {

constexpr float kSpinPerFrame = 10;

constexpr float kArcHeight = 3;
constexpr float kArcTime = 3;

constexpr float kBeamOvershoot = 30;
constexpr float kBeamGrowTime = 0.2f;
constexpr float DefaultWidth = 1;
constexpr float StartWidthMultiplier = 1.25f;
constexpr float WidthHoldDuration = 0.04f;
constexpr float WidthShrinkDuration = 0.16f;

}  // namespace

void GunBaseMotion::Init(Vec2 MoveFoward, float MoveSpeeds, Vec2 StartPoint, Vec2 Target, float rotate,
                         const cfg::bulletconfig::BulletConfig& bulletConfig) {
  _moveFoward = MoveFoward;
  _moveSpeeds = MoveSpeeds;
  _startPoint = StartPoint;
  _target = Target;
  // Only the address is kept, so the row must outlive the flight.
  _bulletConfig = &bulletConfig;
  Host().SetPosition(StartPoint);
  Host().SetRotation(rotate);
}

// A shot keeps turning, and a beam keeps growing, while time stands still: their steps are per frame.
void GunBaseMotion::OnUpdate() {
  if (!GetStart()) return;
  _surviveTiem += Time::Delta();
  Advance();
}

void GunBaseMotion::Spin() { Host().SetLocalRotation(Host().LocalRotation() + kSpinPerFrame); }

void BallisticsMotion::Advance() {
  Host().Translate(_moveFoward * _moveSpeeds * Time::Delta());
  if (isCanRotation) Spin();
}

void GrenadeMotion::Init(Vec2 MoveFoward, float MoveSpeeds, Vec2 StartPoint, Vec2 Target, float rotate,
                         const cfg::bulletconfig::BulletConfig& bulletConfig) {
  GunBaseMotion::Init(MoveFoward, MoveSpeeds, StartPoint, Target, rotate, bulletConfig);
  // The tween takes the same time whatever the distance; the heading and speed passed in play no
  // part in the arc.
  TweenPath(Host(), BezierUtils::ArcPoints(StartPoint, kArcHeight, Target), kArcTime).Ease(Easing::Linear);
}

// Holds 1.25 for 0.04 s, then narrows to 1 over 0.16 s, slowly at first. At 0.12 s half the shrink
// time is over; its square is 0.25, so the width is 1.25 - 0.25 * 0.25 = 1.1875.
float LaserMotion::EvaluateCurrentWidth(float elapsed) const {
  const float start = _baseWidth * StartWidthMultiplier;
  if (elapsed <= WidthHoldDuration) return start;
  const float shrunk = Clamp01((elapsed - WidthHoldDuration) / WidthShrinkDuration);
  return start + std::min(shrunk * shrunk, 1.f) * (_targetWidth - start);
}

void LaserMotion::Init(Vec2 MoveFoward, float MoveSpeeds, Vec2 StartPoint, Vec2 Target, float rotate,
                       const cfg::bulletconfig::BulletConfig& bulletConfig) {
  GunBaseMotion::Init(MoveFoward, MoveSpeeds, StartPoint, Target, rotate, bulletConfig);
  _distance = Distance(StartPoint, Target) + kBeamOvershoot;
  _move_x = 0;
  // For a target 10 away the length is 40. Fired in a frame of 0.02 s, the beam grows by 4 a frame
  // and is full after about ten.
  _movedis = _distance / kBeamGrowTime * Time::Delta();
  _baseWidth = DefaultWidth;
  _targetWidth = DefaultWidth;
  _currentWidth = DefaultWidth * StartWidthMultiplier;
  _elapsedTime = 0;
  Resize({0, _currentWidth});
}

void LaserMotion::Advance() {
  if (_move_x < _distance) _move_x += _movedis;
  _elapsedTime += Time::Delta();
  _currentWidth = EvaluateCurrentWidth(_elapsedTime);
  Resize({_move_x, _currentWidth});
}

void LaserMotion::Resize(Vec2 size) {
  Host().Require<SpriteRenderer>(".")->SetSize(size);
  const auto box = Host().Require<BoxCollider>(".");
  box->SetSize(size);
  // Keeps the box's right edge on the object: a length of 8 gives an offset of -4, so it spans -8
  // to 0.
  box->SetOffset({-size.x / 2, 0});
}

}  // namespace tarnwick
