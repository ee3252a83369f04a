/*
 * Plays whole stretches of the game, from the start of a node to its win, wreck, revive or
 * settlement, and checks the world, the run and the saved progress afterwards. The fixture's
 * helpers drive a node to its end by killing monsters or wrecking the car. The tests then wait a
 * fixed time for the windows that follow and read them from the record that Shown() gives. Edits
 * to the tables come before the step that reads them, and a revive offer is answered by calling
 * the function stored in that record.
 */
#include "battle/battle_test.h"
#include "battle/world/spawn_position.h"
#include "data/db/data_name_define.h"
#include "data/db/local_db_manager.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/task_hub.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace test {
namespace {

using namespace tarnwick;

// The wait after a win within which the preparation or settlement must have been shown.
constexpr float kWinSeconds = 4.2f;
// The wait after a wreck within which the revive offer or the settlement must have been shown.
constexpr float kWreckSeconds = 1.6f;
// A node that is still open after about this many seconds is lost.
constexpr float kOvertime = 60;
constexpr float kFatal = 1e9f;

class WorldTest : public BattleTest {
 public:
  static GameWorldManager& Run() { return GameWorldManager::Ins(); }
  static int KillsReported() { return TaskHub::Ins().GetWeekTaskNum(TaskEventType::KillEnemy); }

  // Kills each monster as it appears, until the node is won. Gives the number killed.
  int Slaughter() {
    int kills = 0;
    // This is the condition that RunUntil tests over and over, so monsters that spawn later are
    // caught too. The dead may still be listed, and skipping them keeps each kill from being
    // counted twice.
    const auto killAll = [&] {
      for (const Monster& monster : WorldBase::Monsters(World().GetMonsterList())) {
        if (!monster->IsAlive()) continue;
        Hurt(*monster->entity(), kFatal);
        ++kills;
      }
      return Run().GetVectory();
    };
    EXPECT_TRUE(RunUntil(killAll, 40));
    return kills;
  }

  // The wait is part of the helper because its callers look for the offer or the settlement
  // straight away.
  void WreckCar() {
    Hurt(Car(), kFatal);
    RunFor(kWreckSeconds);
  }

  // A node whose wave is over at once.
  void FightEmptyNode(int node) {
    // Chapter 1 starts at wave 1, so its node number is also its wave's id. The duration is set in
    // row 1 whichever node is played, the count in the node's own row, and both before Fight
    // starts the wave.
    Edit(AllTabs().TbMonsterWave.Get(1)).Wavetime = 3;
    Edit(AllTabs().TbMonsterWave.Get(node)).Count = 0;
    Fight({.node = node});
  }
};

TEST_F(WorldTest, WinsAChapterNodeByNodeAndReportsEachKillOnce) {
  Fight({.pieces = {111201}});
  int kills = Slaughter();
  RunFor(kWinSeconds);
  EXPECT_EQ(Shown().preparations, 1);
  EXPECT_EQ(Run().GetLevelNode(), 2);
  // The first win pays the wave's coins plus those of the one piece on the car.
  EXPECT_EQ(Run().GetCoin(),
            AllTabs().TbMonsterWave.Get(1).CoinAdd + AllTabs().TbWeaponMerge.Get(111201).CoinAdd);
  EXPECT_GT(Shown().skillChoices, 0);

  NextNode();
  kills += Slaughter();
  RunFor(kWinSeconds);
  // The total is compared after two nodes, so a kill reported again at the second win would show.
  EXPECT_EQ(KillsReported(), kills);

  // The third node is the chapter's last: it brings a boss and a settlement, and the preparations
  // stay at 2.
  NextNode();
  Slaughter();
  RunFor(kWinSeconds);
  EXPECT_EQ(Shown().bossWarnings, 1);
  EXPECT_EQ(Shown().preparations, 2);
  EXPECT_EQ(Shown().settlements, 1);
  EXPECT_EQ(LevelHub::Ins().GetCurrLevel(), 2);
}

TEST_F(WorldTest, ABossStopsTheCarAndTheClock) {
  Fight({.node = 3});
  ASSERT_TRUE(RunUntil([] { return World().IsBossComing; }, 15));
  const float stoppedAt = CarView().Host().Position().x;
  EXPECT_GT(stoppedAt, 5);
  // The comma makes this condition always false, so RunUntil plays the full game time. The healing
  // on each test keeps the car from being wrecked meanwhile, which would stop the car for another
  // reason.
  RunUntil([] { return Car().RestoreHP(), false; }, Run().GetGameTime());
  EXPECT_FALSE(World().GetIsGameEnd());
  EXPECT_EQ(CarView().Host().Position().x, stoppedAt);
  Slaughter();
}

TEST_F(WorldTest, AnUnarmedCarLosesItsFirstNodeWithNoRevive) {
  Fight({.chapter = 4});
  // Leaves the car 50 health, so that the monsters wreck it well within the 30 seconds below.
  Hurt(Car(), Car().GetMaxHP() - 50);
  ASSERT_TRUE(RunUntil([this] { return Shown().settlements == 1; }, 30));
  EXPECT_FALSE(Shown().reviveAnswer);
  EXPECT_FALSE(Run().GetVectory());
}

TEST_F(WorldTest, RevivesInPlaceOnce) {
  Fight({.node = 2});
  RunFor(1);
  WreckCar();
  // The offer is taken out of the record before it is answered, so the check after the second
  // wreck would notice a new one. The answer's second argument picks the revive: 0 in place, 1
  // back to the grid.
  ASSERT_TRUE(Shown().reviveAnswer);
  (*std::exchange(Shown().reviveAnswer, {}))(true, 0);
  const float x = CarView().Host().Position().x;
  RunFor(1);
  EXPECT_EQ(HealthLost(Car()), 0);
  // The car is driving again, at about one unit a second.
  EXPECT_NEAR(CarView().Host().Position().x, x + 1, 0.05);

  WreckCar();
  EXPECT_FALSE(Shown().reviveAnswer);
  EXPECT_EQ(Shown().settlements, 1);
  // The car fell in node 2, so wave 1 is the highest that counts.
  EXPECT_EQ(LevelHub::Ins().GetHighWave(1), 1);
}

TEST_F(WorldTest, RevivesBackToTheGridForTheSameNode) {
  Fight({.node = 2});
  WreckCar();
  (*Shown().reviveAnswer)(true, 1);
  EXPECT_EQ(Shown().preparations, 1);
  // The damage taken before the wreck is not carried into the repeated node.
  EXPECT_EQ(Run().GetReduceHealthVal(), 0);
  NextNode();
  EXPECT_EQ(World().GetWaveNum(), 2);
  EXPECT_FALSE(Run().GetReviveState());
}

TEST_F(WorldTest, OvertimeLosesTheNodeAndAReviveGrantsItAnew) {
  FightEmptyNode(2);
  // The empty wave ends after 3 seconds, so this monster alone keeps the node from being won.
  const Monster straggler = AddDummy({40, kGround});
  RunFor(kOvertime - 1);
  EXPECT_TRUE(World().GetIsCarStopMove());
  EXPECT_FALSE(Shown().reviveAnswer);
  ASSERT_TRUE(RunUntil([this] { return Shown().reviveAnswer.has_value(); }, 5));

  (*Shown().reviveAnswer)(true, 0);
  // Ten seconds pass without a new loss, although the first 60 are long used up. The 5 points of
  // damage are then the car's whole loss, so it was revived at full health.
  RunFor(10);
  Hurt(Car(), 5);
  EXPECT_EQ(HealthLost(Car()), 5);
  Hurt(*straggler->entity(), kFatal);
  RunFor(kWinSeconds);
  EXPECT_EQ(Shown().preparations, 1);
  EXPECT_EQ(Shown().settlements, 0);
}

TEST_F(WorldTest, NoWinStartsBesideADeathThatLeftTheCarWhole) {
  FightEmptyNode(2);
  // Calls the death directly, with no damage. The car keeps its health and the wave runs out after
  // 3 seconds, so a win could begin within the 8 seconds played here.
  World().PlayerDead();
  RunFor(8);
  EXPECT_FALSE(Run().GetVectory());
  (*Shown().reviveAnswer)(false, 0);
  RunFor(8);
  EXPECT_EQ(Shown().settlements, 1);
  EXPECT_EQ(Shown().preparations, 0);
}

TEST_F(WorldTest, EndlessRepeatsItsLastWaveUntilDefeat) {
  auto& level = Edit(AllTabs().TbLevelEndless.Get(1));
  // With two waves in the table, the third round has to play 10002 again.
  level.WaveNum = 2;
  level.Path = "Meadow";
  Fight({.endless = true});
  for (const int wave : {10001, 10002, 10002}) {
    EXPECT_EQ(World().GetWaveNum(), wave);
    Slaughter();
    RunFor(kWinSeconds);
    NextNode();
  }
  EXPECT_EQ(Shown().settlements, 0);
  WreckCar();
  (*Shown().reviveAnswer)(false, 0);
  RunFor(kWreckSeconds);
  // The stored id goes on counting where the wave does not: after three wins the wreck falls in
  // the fourth round, hence 10004.
  EXPECT_EQ(LevelHub::Ins().GetEndlessID(), 10004);
}

TEST_F(WorldTest, AnEndlessRunIsNotSaved) {
  auto& save = LocalDbManager::Ins();
  // Node 3 is written first, so that a save made by the endless run would show as a changed node
  // or coin count.
  LevelProgressHub::Ins().LevelProgressData().SetNode(3);
  save.Flush();
  Fight({.endless = true});
  Run().AddCoin(7);
  save.Flush();
  const auto stored = save.GetData<LevelProgressData>(DataNameDefine::LevelProgressData);
  EXPECT_EQ(std::pair(stored->Node(), stored->Coin()), std::pair(3, 0));
}

TEST_F(WorldTest, ResumesOnlyTheChapterThatWasSaved) {
  Fight({.chapter = 2, .node = 3});
  TaskHub::Ins().CompleteTask(TaskEventType::KillEnemy, 40);
  // Chapter 2 was saved at node 3 and resumes there; chapter 1 was not and starts at node 1. The
  // flag is raised in each pass because loading a level uses it up.
  for (const auto& [chapter, node] : {std::pair{2, 3}, {1, 1}}) {
    LevelProgressHub::Ins().IsRecoveryGame = true;
    Run().SetLevel(chapter);
    EXPECT_EQ(Run().GetLevelNode(), node);
    EXPECT_EQ(Run().KillCount(), 0);
  }
  EXPECT_FALSE(LevelProgressHub::Ins().IsRecoveryGame);
  LevelProgressHub::Ins().IsRecoveryGame = true;
  Run().SetEndlessLevel(1);
  EXPECT_FALSE(LevelProgressHub::Ins().IsRecoveryGame);
}

TEST_F(WorldTest, ALevelNeedsMoreThanItsExperienceAndDropsTheRest) {
  QuietFight();
  // Exactly the needed experience is not enough. The next 1000 give a single level, and the
  // percentage of 0 shows that the surplus is gone.
  World().AddExp(AllTabs().TbCarLevel.Get(1).NeedExp);
  EXPECT_EQ(Shown().skillChoices, 0);
  World().AddExp(1000);
  EXPECT_EQ(Shown().skillChoices, 1);
  EXPECT_EQ(World().GetExpPercent(), 0);
  // At the last level no further choice is offered, and the bar stays full.
  World().SetExtLevel(std::ssize(AllTabs().TbCarLevel.DataList) - 1);
  World().AddExp(1e6);
  EXPECT_EQ(Shown().skillChoices, 1);
  EXPECT_EQ(World().GetExpPercent(), 1);
}

TEST_F(WorldTest, AGroupCountsOnlyItsOwnLivingMonsters) {
  Edit(AllTabs().TbMonsterWave.Get(1)).Count = 1;
  auto& group = Edit(AllTabs().TbMonsterGroup.Get(AllTabs().TbMonsterWave.Get(1).StartIndex));
  group.Loop = 1;
  group.Count = 2;
  group.Interval = 0.2f;
  Fight({});
  for (int round = 0; round < 4; ++round) {
    // One second spans five spawn intervals of 0.2, time enough for an unwanted third monster to
    // appear.
    RunFor(1);
    ASSERT_EQ(World().GetMonsterList().size(), 2u);
    World().GetMonsterList().front()->Host().Translate({-60, 0});  // alive, past the car
  }
  EXPECT_EQ(Run().KillCount(), 0);
}

// What the rules go by, such as the edge beyond which monsters appear; the picture may be framed closer.
TEST_F(WorldTest, TheCameraTakesTwentyTwoUnitsOfRoadOnATallScreenAndMoreOnAWideOne) {
  QuietFight();
  // At 900 by 1800 the 22 units across give 44 up. At 768 by 1024 they would give only about 29,
  // and the view is 24 by 32 instead.
  for (const auto& [screen, view] : {std::pair<Vec2, Vec2>{{900, 1800}, {22, 44}}, {{768, 1024}, {24, 32}}}) {
    App().screenSize = screen;
    EXPECT_LT(Distance(Camera::Main()->UnzoomedView().Size(), view), 0.01);
  }
}

// Every candidate draws its height, then its distance beyond the edge, then whatever its phase adds.
TEST_F(WorldTest, ASpawnDrawsTheSameNumbersInTheSameOrderInEveryPhase) {
  QuietFight();
  for (const int id : {kGloop, kFlitter}) Edit(AllTabs().TbMonster.Get(id)).StartAltitude = {1, 3};
  struct Case {
    bool bossPhase;
    int id;
    float extraMin, extraMax;  // the boss phase's own offset beyond the edge
  };
  for (const Case& c :
       {Case{false, kGloop, 0, 0}, {true, kGloop, 0.8f, 2.2f}, {true, kFlitter, 1.2f, 2.8f}}) {
    SCOPED_TRACE(testing::Message() << c.bossPhase << " " << c.id);
    World().IsBossComing = c.bossPhase;
    const Monster monster = AddDummy({-40, kGround}, 10, c.id);
    const auto& row = AllTabs().TbMonster.Get(c.id);
    // The same seed is set twice: once for the real call, once to repeat its draws by hand.
    Random::Seed(7);
    const Vec2 at = GetInitPos(*monster, row);
    Random::Seed(7);
    const float y = Random::Range(1.f, 3.f);
    // Drawn in the boss phase too, where it is not used. Without it the next draw would take this
    // number and x would differ.
    const float distance = Random::Range(5.f, 10.f);
    const float x = c.bossPhase ? Random::Range(c.extraMin, c.extraMax) : distance;
    EXPECT_FLOAT_EQ(at.x, World().ScreenArea->max.x + x);
    EXPECT_FLOAT_EQ(at.y, y);
  }
}

TEST_F(WorldTest, TheSameSeedGivesTheSameFight) {
  const auto play = [this] {
    // Each play begins from a first start, so nothing gained in the first can alter the second.
    Reopen(FirstStart());
    Fight({.pieces = {110001, 110401}, .chapter = 4, .node = 2});
    RunFor(14);
    std::vector<float> state{Car().GetHP()};
    for (const Monster& monster : World().GetMonsterList()) {
      state.insert(state.end(),
                   {monster->Host().Position().x, monster->Host().Position().y, monster->entity()->GetHP()});
    }
    return std::pair(state, Shown().hits);
  };
  const auto first = play();
  // Guards against two fights that match only because nothing happened in them.
  EXPECT_GT(first.second.size(), 5u);
  EXPECT_EQ(first, play());
}

using SlowWorldTest = WorldTest;

// The moments fall in the start, the fight, the wreck, the revive offer and the win.
TEST_F(SlowWorldTest, FiftyBattlesLeftAtAnyMomentLeaveNothingBehind) {
  const auto leave = [this] {
    World().GameExit();
    CurrentScene().Load("Stage");
    RunFor(5);
    return CurrentScene().CountObjects();
  };
  Fight({});
  // The count after one ordinary fight is the measure for the fifty that follow.
  const int objects = leave();
  for (int battle = 0; battle < 50; ++battle) {
    const auto shown =
        Skirmish::Begin({.pieces = {110001, 110401}, .chapter = 4, .node = battle % 2 ? 2 : 5});
    // The first ten are left after 0 to 2.25 seconds, the others after 5.5 to 17.2.
    RunFor(battle < 10 ? battle * 0.25f : 2.5f + battle * 0.3f);
    // From battle 10 on, the remainder by 3 decides: 0 leaves in mid-fight, 1 wrecks the car, 2
    // wins. Another 0.5 to 4 seconds then pass, to land at different points of what follows.
    if (battle >= 10 && battle % 3 > 0) {
      battle % 3 == 1 ? Hurt(Car(), kFatal) : World().SetPassLevelVictory();
      RunFor(battle % 9 * 0.5f);
    }
    const int windows = shown->settlements + shown->preparations;
    ASSERT_EQ(leave(), objects) << "battle " << battle;
    // An offer answered after the fight was left must not open a window.
    if (shown->reviveAnswer) (*shown->reviveAnswer)(true, 0);
    EXPECT_EQ(shown->settlements + shown->preparations, windows);
  }
}

TEST_F(WorldTest, LeavingDuringTheStartEndsIt) {
  Skirmish::Begin({});
  RunFor(0.2f);
  World().GameExit();
  CurrentScene().Load("Stage");
  // Long enough for a start still under way to finish and set the flag.
  RunFor(3);
  EXPECT_FALSE(World().GetGameStart());
}

}  // namespace
}  // namespace test
