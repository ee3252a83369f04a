#include "battle/skill/monster/shot_motions.h"

#include "engine/animation/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace tarnwick {
namespace {

constexpr float kSpinPerFrame = 10;

constexpr int kArcPoints = 50;
constexpr float kArcHeight = 3;
constexpr float kArcTime = 3;

constexpr float kBeamOvershoot = 30;
constexpr float kBeamGrowTime = 0.2f;
constexpr float DefaultWidth = 1;
constexpr float StartWidthMultiplier = 1.25f;
constexpr float WidthHoldDuration = 0.04f;
constexpr float WidthShrinkDuration = 0.16f;

Vec2 CalculateQuadraticBezierPoint(float t, Vec2 p0, Vec2 p1, Vec2 p2) {
  return Lerp(Lerp(p0, p1, t), Lerp(p1, p2, t), t);
}

}  // namespace

void GunBaseMotion::Init(Vec2 MoveFoward, float MoveSpeeds, Vec2 StartPoint, Vec2 Target, float rotate,
                         const cfg::bulletconfig::BulletConfig& bulletConfig) {
  _MoveFoward = MoveFoward;
  _MoveSpeeds = MoveSpeeds;
  _StartPoint = StartPoint;
  _Target = Target;
  _bulletConfig = &bulletConfig;
  Host().SetPosition(StartPoint);
  Host().SetRotation(rotate);
}

void GunBaseMotion::OnUpdate() {
  if (!GetStart() || Time::Delta() == 0) return;
  _SurviveTiem += Time::Delta();
  Advance();
}

void GunBaseMotion::Spin() { Host().SetLocalRotation(Host().LocalRotation() + kSpinPerFrame); }

void BallisticsMotion::Advance() {
  Host().Translate(_MoveFoward * _MoveSpeeds * Time::Delta());
  if (isCanRotation) Spin();
}

void GrenadeMotion::Init(Vec2 MoveFoward, float MoveSpeeds, Vec2 StartPoint, Vec2 Target, float rotate,
                         const cfg::bulletconfig::BulletConfig& bulletConfig) {
  GunBaseMotion::Init(MoveFoward, MoveSpeeds, StartPoint, Target, rotate, bulletConfig);
  const Vec2 peak{(StartPoint.x + Target.x) / 2, kArcHeight};
  std::vector<Vec2> arc(kArcPoints);
  for (int i = 0; i < kArcPoints; ++i) {
    arc[i] = CalculateQuadraticBezierPoint(static_cast<float>(i) / kArcPoints, StartPoint, peak, Target);
  }
  TweenPath(Host(), std::move(arc), kArcTime).Ease(Easing::Linear);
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
      (Distance(_StartPoint, _Target) + kBeamOvershoot) * Clamp01(GetSurviveTiem() / kBeamGrowTime);
  const Vec2 size{length, EvaluateCurrentWidth(GetSurviveTiem())};
  Host().Require<SpriteRenderer>(".")->SetSize(size);
  const auto box = Host().Require<BoxCollider>(".");
  box->SetSize(size);
  box->SetOffset({-length / 2, 0});
}

}  // namespace tarnwick
