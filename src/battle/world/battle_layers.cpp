#include "engine/physics/physics_world.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace tarnwick {
namespace {

// Says which layers touch, for as long as the game runs once the battle scene has been seen.
//
//   Player   the car's body and its squares       Default  the monsters' weapons and shots
//   Monster  the monsters' bodies                 Equip    pieces, their projectiles, the ultimates' areas
//   Sences   the ground                           TBall    the pitcher's ball
//   Model    whatever else hangs on the car's body
class BattleLayers : public Component {
  void OnWake() override {
    // Each line also decides for the lines above it, so it repeats what they said about its layer.
    Meet("Default", {"Player", "Equip"});
    Meet("Player", {"Default", "Monster"});
    Meet("Monster", {"Player", "Equip", "Model"});
    Meet("Sences", {"Equip", "TBall"});
    Meet("Model", {"Monster"});
    Meet("TBall", {"Sences"});
  }

  static void Meet(std::string_view layer, std::initializer_list<std::string_view> others) {
    LayerMask mask = 0;
    for (const std::string_view other : others) mask |= MaskOf(other);
    Physics().SetLayerMeets(LayerNamed(layer), mask);
  }
};

REGISTER_COMPONENT(BattleLayers);

}  // namespace
}  // namespace tarnwick
