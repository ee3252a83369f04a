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
  _bulletConfig = &bulletConfig;
  Host().SetPosition(StartPoint);
  Host().SetRotation(rotate);
}

void GunBaseMotion::OnUpdate() {
  if (!GetStart() || Time::Delta() == 0) return;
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
  TweenPath(Host(), BezierUtils::ArcPoints(StartPoint, kArcHeight, Target), kArcTime).Ease(Easing::Linear);
}

float LaserMotion::EvaluateCurrentWidth(float elapsed) {
  const float shrunk = Clamp01((elapsed - WidthHoldDuration) / WidthShrinkDuration);
  return Lerp(DefaultWidth * StartWidthMultiplier, DefaultWidth, shrunk * shrunk);
}

void LaserMotion::Init(Vec2 MoveFoward, float MoveSpeeds, Vec2 StartPoint, Vec2 Target, float rotate,
                       const cfg::bulletconfig::BulletConfig& bulletConfig) {
  GunBaseMotion::Init(MoveFoward, MoveSpeeds, StartPoint, Target, rotate, bulletConfig);
  Advance();
}

void LaserMotion::Advance() {
  const float length =
      (Distance(_startPoint, _target) + kBeamOvershoot) * Clamp01(GetSurviveTiem() / kBeamGrowTime);
  const Vec2 size{length, EvaluateCurrentWidth(GetSurviveTiem())};
  Host().Require<SpriteRenderer>(".")->SetSize(size);
  const auto box = Host().Require<BoxCollider>(".");
  box->SetSize(size);
  box->SetOffset({-length / 2, 0});
}

}  // namespace tarnwick
