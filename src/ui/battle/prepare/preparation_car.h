#pragma once

#include <string>

#include "engine/animation/tween.h"
#include "framework/prelude.h"

namespace engine {
class BoneFollower;
class UiSkeleton;
}  // namespace engine

namespace tarnwick {

class BaseView;

// The car on the preparation screen, with the grid mounted on its deck. Pieces take no drags or taps from the
// moment it pulls away until it has come in again and stands still.
class PreparationCar : public Object {
 public:
  PreparationCar(const BaseView& view, const std::string& tankName);

  void SetShown(bool shown) { m_CarTran->SetActive(shown); }
  void CarStartAnimation(const Action& onArrival);
  void CarEndAnimation(Action onGone);

 private:
  void CreateCar();
  void ConfigureCarGridAnchor() const;
  Tween Drive(ObjectHandle from, ObjectHandle to, float seconds) const;
  void Brake();
  void OnStopped();

  std::string _tankName;
  ObjectHandle m_CarTran;
  ObjectHandle carNodeTran;
  ObjectHandle carBeginTran;
  ObjectHandle carEndTran;
  Handle<BoneFollower> _carBoneFollower;
  ObjectHandle _grid;
  Handle<UiSkeleton> _carSkeletonAnimation;
};

}  // namespace tarnwick
