#include "battle/view/required_parts.h"
#include "battle/weapon/weapon_test.h"

namespace test {
namespace {

using namespace tarnwick;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Templates that lack a part the battle uses: the content check refuses them, and a fight with them logs
// what is missing and goes on.
class MissingParts : public WeaponTest {
 public:
  static void UseTemplate(int monster, std::string path) {
    Edit(AllTabs().TbMonster.Get(monster)).Path = std::move(path);
  }
  // Puts a sample in the place of the template of the pieces of that merge id.
  void UsePieceTemplate(int mergeId, const std::string& sample) {
    AddAsset(PieceTemplate(mergeId), Assets().Read("Prefab/Samples/" + sample));
  }
  static std::string PieceTemplate(int mergeId) {
    return "Prefab/Equip/SkeletonWeapon/" + std::to_string(mergeId / 100);
  }
};

TEST_F(MissingParts, AreNamedByTheContentCheck) {
  EXPECT_THAT(FindTemplatesMissingParts(AllTabs()), IsEmpty());
  UseTemplate(kGloop, "Prefab/Samples/Unmarked");
  UseTemplate(kCapper, "Prefab/Samples/Backless");
  UseTemplate(kFlitter, "Prefab/Samples/Unarmed");
  UseTemplate(kRammer, "Prefab/Samples/Unfilled");
  UseTemplate(kTallowhorn, "Prefab/Samples/Unanimated");
  Edit(AllTabs().TbMonster.Get(kTallowhorn)).StartAnimation = 1;
  UsePieceTemplate(kGun, "Rigless");
  UsePieceTemplate(kSoldier, "Muzzleless");
  EXPECT_THAT(FindTemplatesMissingParts(AllTabs()),
              UnorderedElementsAre(
                  "Prefab/Samples/Unmarked lacks BeatenPoint", "Prefab/Samples/Backless lacks healthBar/bg",
                  "Prefab/Samples/Unarmed lacks WeaponPoint/Weapon (WeaponBase), "
                  "WeaponPoint/Weapon (BoxCollider)",
                  "Prefab/Samples/Unfilled lacks healthBar (HealthBar's root and healthBarFill)",
                  "Prefab/Samples/Unanimated lacks Animation's \"in\", Animation's \"stand\", "
                  "Animation's \"death\"",
                  PieceTemplate(kGun) + " lacks Animation (WorldSkeleton)",
                  PieceTemplate(kSoldier) + " lacks Animation/FirePoint"));
}

// It cannot turn or be dressed for its level, but it still finds its target.
TEST_F(MissingParts, APieceWithoutASkeletonIsReportedOnceAndStillChooses) {
  UsePieceTemplate(kGun, "Rigless");
  QuietFight({kGun});
  const Monster target = AddDummy(kAhead);
  Step(30);
  EXPECT_TRUE(Piece().isFindTarget);
  EXPECT_EQ(Piece().GetTarget(), target);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lacks Animation (WorldSkeleton)")));
}

TEST_F(MissingParts, APieceWithoutAFirePointShootsFromItself) {
  UsePieceTemplate(kGun, "Muzzleless");
  QuietFight({kGun});
  const Monster target = AddDummy(kAhead, kEndless);
  EXPECT_TRUE(RunUntil([&] { return HealthLost(target) > 0; }, 5));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lacks Animation/FirePoint")));
}

// Shots go to the monster itself instead, while the heavy cannon, which counts crowds by that point, leaves
// it alone.
TEST_F(MissingParts, AMonsterWithoutABeatenPointIsReportedAndStillHit) {
  UseTemplate(kGloop, "Prefab/Samples/Unmarked");
  QuietFight({kGun, kCannon});
  const Monster target = AddDummy(kAhead, kEndless);
  EXPECT_TRUE(RunUntil([&] { return HealthLost(target) > 0; }, 5));
  EXPECT_FALSE(Piece(1).isFindTarget);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lacks BeatenPoint")));
}

TEST_F(MissingParts, AMonsterWithoutAWeaponStillDiesAndIsRemoved) {
  UseTemplate(kGloop, "Prefab/Samples/Unarmed");
  QuietFight();
  const Monster target = AddDummy(kAhead);
  Kill(target);
  EXPECT_TRUE(RunUntil([&] { return World().GetMonsterList().empty(); }, 5));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lacks WeaponPoint/Weapon (WeaponBase)")));
}

TEST_F(MissingParts, AMonsterWithoutItsMovementStandsStill) {
  UseTemplate(kGloop, "Prefab/Samples/Rooted");
  QuietFight();
  const Monster monster = AddMonster(kGloop, Vec2{8, kGround});
  RunFor(2);
  EXPECT_EQ(monster->Host().Position(), Vec2(8, kGround));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("lacks Move (MoveBase)")));
}

// A bar without its background shows no numbers, and one without its fill stays as it is.
TEST_F(MissingParts, AHealthBarWithoutItsPartsStillLetsTheMonsterBeHurt) {
  UseTemplate(kGloop, "Prefab/Samples/Backless");
  UseTemplate(kCapper, "Prefab/Samples/Unfilled");
  QuietFight();
  for (const int id : {kGloop, kCapper}) {
    const Monster target = AddDummy(kAhead, 100, id);
    Hurt(*target->entity(), 5);
    EXPECT_EQ(HealthLost(target), 5) << id;
  }
  EXPECT_THAT(TakeErrors(),
              ElementsAre(HasSubstr("lacks healthBar/bg"), HasSubstr("lacks healthBar (HealthBar's")));
}

// Each sample comes on by its entrance, walks up, attacks, rests, dies and leaves the fight. What it lacks is
// named once, however often a state asks for it.
TEST_F(MissingParts, AMonsterThatCannotPlayItsAnimationsStillFightsAndLeaves) {
  const struct {
    const char* sample;
    std::vector<std::string> reported;
  } cases[] = {
      {"Prefab/Samples/Skeletonless", {"lacks Animation (WorldSkeleton)"}},
      {"Prefab/Samples/Unanimated",
       {"no animation \"in\"", "no animation \"stand\"", "no animation \"death\""}},
  };
  for (const auto& [sample, reported] : cases) {
    SCOPED_TRACE(sample);
    UseTemplate(kGloop, sample);
    Edit(AllTabs().TbMonster.Get(kGloop)).StartAnimation = 1;
    QuietFight();
    const Monster monster = AddMonster(kGloop, Vec2{8, kGround});
    EXPECT_TRUE(RunUntil([&] { return monster->Host().Position().x < 6; }, 3)) << "it never came on";
    RunFor(4);
    Kill(monster);
    EXPECT_TRUE(RunUntil([&] { return World().GetMonsterList().empty(); }, 6));
    std::vector<testing::Matcher<const std::string&>> named;
    named.reserve(reported.size());
    for (const std::string& what : reported) named.push_back(HasSubstr(what));
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAreArray(named));
    World().OnEnd();
    Step(2);
  }
}

}  // namespace
}  // namespace test
