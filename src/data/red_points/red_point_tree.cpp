#include "data/red_points/red_point_tree.h"

#include <array>

namespace tarnwick {
namespace {

using enum RedPointID;

// The badges that stand under another, in the order in which the tree takes them.
struct RedPointRegister {
  struct Entry {
    RedPointID ID;
    RedPointID ParentID;
  };

  static constexpr auto RegisterList = std::to_array<Entry>({
      {LoginView, MainLevel},
      {LevelNode, MainLevel},
      {TaskView, MainLevel},
      {FirstRechargeView, MainLevel},
      {MainActivity, MainLevel},
      {PrizeWheelView, MainLevel},
      {MainTaskView, MainLevel},
      {CarAdvanceView, MainGarage},
      {CarAttrAd, MainGarage},
  });
};

}  // namespace

RedPointTree::RedPointTree() {
  for (const auto& entry : RedPointRegister::RegisterList)
    GetNode(entry.ID).BindParent(GetNode(entry.ParentID));
}

}  // namespace tarnwick
