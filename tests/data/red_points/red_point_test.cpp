/*
 * Checks that a badge lights when its own rule or one of its children asks for it, and only once
 * the game function behind it is open. The tests edit the unlock rules in the tables, change
 * player state through the hubs, and read the result from the badge object or the red point tree.
 */
#include "config/setting_tables.h"
#include "data/hub_test.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/login_hub.h"
#include "data/hubs/user_hub.h"
#include "data/red_points/red_point_hub.h"
#include "data/red_points/red_point_util.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RedPointTest : public test::HubTest {
 protected:
  bool IsOn(RedPointID id) { return hub.Tree().GetNode(id).Active(); }
  static void OpenAfterChapter(FuncType function, int chapter) {
    // The list is a rule kind followed by its argument, here the chapter that must be passed.
    Edit(AllTabs().TbFunction.Get(static_cast<int>(function))).Unlock = {2, chapter};
  }

  RedPointHub& hub = RedPointHub::Ins();
};

TEST_F(RedPointTest, AParentShowsWhileAnyChildIsOn) {
  const ObjectHandle badge = Spawn("{}");
  hub.BindRedPoint(RedPointID::MainGarage, badge);
  hub.SetRedPointActive(RedPointID::CarAttrAd, true);
  hub.SetRedPointActive(RedPointID::CarAdvanceView, true);
  // One child goes off while CarAdvanceView is still on, so the parent's badge must stay lit.
  hub.SetRedPointActive(RedPointID::CarAttrAd, false);
  EXPECT_TRUE(badge->IsActive());
  hub.SetRedPointActive(RedPointID::CarAdvanceView, false);
  EXPECT_FALSE(badge->IsActive());

  hub.BindRedPoint(RedPointID::MainGarage, badge);
  badge->Destroy();
  // Two switches reach the destroyed badge, but only one Null error is expected after the one for
  // the second binding.
  for (const bool active : {true, false}) hub.SetRedPointActive(RedPointID::CarAttrAd, active);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("请勿重复绑定Game,RedPointID:MainGarage"),
                                        HasSubstr("绑定的物体为Null")));
}

TEST_F(RedPointTest, ABadgeFollowsItsRuleOnceItsFunctionIsOpen) {
  OpenAfterChapter(FuncType::Equip, 1);
  const auto& piece = *EquipHub::Ins().GetEquipTb(EquipHub::Ins().GetCurrEquip().front());
  // Gives exactly the gold and material of one upgrade, so the badge must go out again once that
  // upgrade has used them up.
  UserHub::Ins().AddCoinNum(piece.NeedGold);
  UserHub::Ins().AddItemNum(piece.NeedWeapon[0], piece.NeedWeapon[1]);
  EXPECT_FALSE(IsOn(RedPointID::MainEquip));
  LevelHub::Ins().SetPassNode(1, 3);
  EXPECT_TRUE(IsOn(RedPointID::MainEquip));
  EquipHub::Ins().UpgradeEquip(piece.ID);
  EXPECT_FALSE(IsOn(RedPointID::MainEquip));

  // Passing node 3 makes the rewards of nodes 1 to 3 claimable, and the badge stays on until the
  // last is taken.
  for (const int node : {1, 2, 3}) {
    EXPECT_TRUE(IsOn(RedPointID::LevelNode));
    LevelHub::Ins().GetReward(1, node);
    Presenter().TakeReward();
  }
  EXPECT_FALSE(IsOn(RedPointID::LevelNode));
}

// A rule of 0 opens the function whatever follows it; a list too short for what is read keeps it shut.
TEST_F(RedPointTest, AShortUnlockListKeepsItsFunctionShut) {
  auto& unlock = Edit(AllTabs().TbFunction.Get(static_cast<int>(FuncType::Shop))).Unlock;
  const std::pair<std::vector<int>, bool> cases[] = {{{0}, true}, {{}, false}, {{2}, false}, {{2, 0}, true}};
  for (const auto& [list, isOpen] : cases) {
    unlock = list;
    EXPECT_EQ(RedPointUtil::IsUnlockFunc(FuncType::Shop), isOpen) << testing::PrintToString(list);
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("function 2"), HasSubstr("function 2")));
}

}  // namespace

}  // namespace tarnwick
