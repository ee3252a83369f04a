#include "data/red_points/red_point_tree.h"

#include <array>

namespace tarnwick {
namespace {

using enum RedPointID;

struct RedPointRegister {
  RedPointID ID;
  RedPointID ParentID;
};

constexpr auto kRegisterList = std::to_array<RedPointRegister>({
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

}  // namespace

RedPointTree::RedPointTree() {
  for (const auto& entry : kRegisterList) GetNode(entry.ID).BindParent(GetNode(entry.ParentID));
}

}  // namespace tarnwick
