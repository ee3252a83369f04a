/*
 * Puts the car's body into the view, hangs the grid on its weapon bone and slides the car in and
 * out. The bone follower moves the grid's host along with the skeleton, while a tween moves the
 * anchor that holds the body. Both drives go through Drive, which raises isCarAnim on the world
 * manager; the flag falls again in OnStopped, after the drive in has ended and the braking
 * animation has played.
 */
#include "ui/battle/prepare/preparation_car.h"

#include "battle/world/game_world_manager.h"
#include "engine/animation/bone_follower.h"
#include "engine/animation/ui_skeleton.h"
#include "engine/core/routine.h"
#include "engine/scene/template.h"
#include "framework/event_manager.h"
#include "framework/messages/event_name_define.h"
#include "framework/skeleton_animation_tools.h"
#include "shell/res_define.h"
#include "ui/framework/base_view.h"

namespace tarnwick {
namespace {

constexpr Vec2 kBodyOffset{-17, 0};
constexpr float kDriveInSeconds = 1.5f;
constexpr float kDriveOutSeconds = 1;
constexpr float kCurtainCheckSeconds = 1;

// Where the grid sits on a car's bone. The rigs place their bones to match.
struct GridMount {
  std::string_view tankName;
  Vec2 position;
  float rotation;
};
constexpr GridMount kGridMounts[] = {{ResNameDefine::TANK2, {36.9f, 0}, 0},
                                     {ResNameDefine::TANK3, {141.5f, -11.47991f}, -89.441f},
                                     {ResNameDefine::TANK4, {93.54f, -20.67693f}, -88.568f},
                                     {ResNameDefine::TANK5, {165.07f, -1.69f}, -90},
                                     {ResNameDefine::TANK6, {91.2f, -20.7f}, -89.659f}};

void ForceHideCrossStage() {
  constexpr int kCurtainAway = 2;
  EventManager::Ins().SendEvent(EventNameDefine::CROSSSTAGE, CrossStageEventMessage(kCurtainAway));
}

}  // namespace

// The grid and the two end points are looked up through members initialised before them, so the
// declaration order in the class has to stay as it is.
PreparationCar::PreparationCar(const BaseView& view, const std::string& tankName)
    : _tankName(tankName),
      m_CarTran(view.Require("SafeArea/Car")),
      carNodeTran(view.Require("SafeArea/CarNode")),
      carBeginTran(carNodeTran->Require("Start")),
      carEndTran(carNodeTran->Require("End")),
      _carBoneFollower(view.Require<BoneFollower>("SafeArea/GridBg")),
      _grid(_carBoneFollower->Host().Require("Grid")) {
  CreateCar();
  ConfigureCarGridAnchor();
}

void PreparationCar::CreateCar() {
  const ObjectHandle body = ResManager::Ins()
                                .RequireAsset<Template>(ResPathDefine::CAR_PREFIX + _tankName + "UI")
                                ->Instantiate(m_CarTran);
  body->SetLocalPosition(kBodyOffset);
  _carSkeletonAnimation = body->GetInChildren<UiSkeleton>();
  _carBoneFollower->Follow(_carSkeletonAnimation, "player_weapon");
}

void PreparationCar::ConfigureCarGridAnchor() const {
  const auto mount = std::ranges::find(kGridMounts, _tankName, &GridMount::tankName);
  // A car without a row keeps the position and rotation that the view gave its grid.
  if (mount == std::end(kGridMounts)) return;
  _grid->SetAnchoredPosition(mount->position);
  _grid->SetLocalRotation(mount->rotation);
}

// Relative to the car's anchor, so that it parks right even if the safe area settles on the way.
Tween PreparationCar::Drive(ObjectHandle from, ObjectHandle to, float seconds) const {
  GameWorldManager::Ins().isCarAnim = true;
  _carSkeletonAnimation->State().ClearOneShots();
  // The anchor is put on the destination for a moment to read that point in anchored coordinates,
  // then moved to the start before the tween begins.
  m_CarTran->SetPosition(to->Position());
  const Vec2 destination = m_CarTran->AnchoredPosition();
  m_CarTran->SetPosition(from->Position());
  return TweenAnchoredPosition(m_CarTran, destination, seconds);
}

void PreparationCar::CarStartAnimation(const Action& onArrival) {
  // onArrival runs when the braking animation starts, not when it ends, so a callback must not
  // expect isCarAnim to be down yet.
  Drive(carBeginTran, carNodeTran, kDriveInSeconds).OnComplete({this, [this, onArrival] {
                                                                  Brake();
                                                                  onArrival();
                                                                }});
  _carSkeletonAnimation->State().Set(0, "move", true);
  _carBoneFollower->Snap();
  _grid->SetActive(true);
  ForceHideCrossStage();
}

void PreparationCar::Brake() {
  SkeletonAnimationTools::Play(_carSkeletonAnimation, 0, "stop_2", "", false,
                               {this, &PreparationCar::OnStopped});
  CallAfter(kCurtainCheckSeconds, {this, ForceHideCrossStage});
}

void PreparationCar::OnStopped() {
  GameWorldManager::Ins().isCarAnim = false;
  if (_tankName != ResNameDefine::TANK2) return;
  // Snapping first makes the follower's rotation current. The grid then takes its opposite: a host
  // turned by 4 degrees gets a grid at -4, which stands level.
  _carBoneFollower->Snap();
  _grid->SetLocalRotation(-_carBoneFollower->Host().LocalRotation());
}

// Nothing on the way out lowers isCarAnim, so it stays up until a later drive in has come to its
// stop.
void PreparationCar::CarEndAnimation(Action onGone) {
  Drive(carNodeTran, carEndTran, kDriveOutSeconds).Ease(Easing::InQuad).OnComplete(std::move(onGone));
  _carSkeletonAnimation->State().Set(0, "stop_3", true);
  _carSkeletonAnimation->State().Queue(0, "move", false);
}

}  // namespace tarnwick
