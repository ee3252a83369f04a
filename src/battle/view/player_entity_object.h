#pragma once

#include "battle/view/common_entity_object.h"

namespace tarnwick {

class CarHealthBar;
class PlayerController;

// The player's car in the scene. It sits on the car's root, above the body and the rack.
class PlayerEntityObject final : public CommonEntityObject {
 public:
  static constexpr float kDriveInTime = 1.5f;
  static constexpr const char* kBrake = "stop_2";

  // Gives it the car's body, which has the rig and the ultimate. Comes before Init.
  void SetCar(ObjectHandle car);
  void Init() override;
  void SetPlayerController(Handle<PlayerController> playerController) {
    _playerController = playerController;
  }

  void ChangeState(RoleStateType stateType) override;
  ObjectHandle GetHealthBarNode() const override;

 private:
  Handle<PlayerController> _playerController;
  ObjectHandle _car;
  Handle<CarHealthBar> _healthBar;
};

}  // namespace tarnwick
