/*
 * Checks that the tables of the campaign and the endless mode fit together: sounds, monsters and
 * their weapons, waves and their groups, chapters and rewards. Faults are gathered in the shared
 * TableCheck instead of stopping at the first, so a lookup that finds nothing only skips the
 * checks that depend on it. The campaign's waves and the endless ones share one table and are told
 * apart by their ids.
 */
#include <algorithm>

#include "config/table_check.h"

namespace test {
namespace {

using cfg::chapter::Chapter;
using cfg::monster::Monster;

constexpr int kWavesPerChapter = 10;
// Campaign waves have ids below this, and the endless ones start right after it.
constexpr int kEndlessBase = 10000;
constexpr float kLastEndlessWaveOverCampaign = 2;
constexpr int kSpawnDelay = 2;  // the wave clock starts this many seconds before the spawners
constexpr int kWalks = 1, kFlies = 2;
constexpr float kGround = -2.45f;
constexpr float kRearCell = 3.2f;  // how far the last column lies behind the car's root

// The reach, from the car's root, of the starting weapon in the worst place on the rack.
float SureReach(const cfg::Tables& tables) {
  // An empty table gives 0 instead of a read past its end. A weapon that reaches 10 surely reaches
  // 6.8.
  return tables.TbWeapon.DataList.empty() ? 0 : tables.TbWeapon.DataList[0].AtkDis - kRearCell;
}

void CheckMonsterWeapon(const cfg::Tables& tables, const Monster& monster, const RowCheck& row) {
  // Only a monster with neither an id nor a name is passed over. A flame has an id and an empty
  // name, so it must go on to the checks.
  if (monster.WeaponId == 0 && monster.BulletName.empty()) return;
  const auto* weapon = row.Names("weapon_id", monster.WeaponId, tables.TbMonsterWeapon);
  // The weapon leads to the bullet, and a null at either step ends the check there.
  const auto* bullet = weapon ? row.Names("weapon_id", weapon->BulletId, tables.TbBulletConfig) : nullptr;
  if (!bullet) return;
  row.Require(monster.BulletName == bullet->Path, "Bullet_Name", "must be its bullet's path");
  // An empty path marks a flame, which needs a time between hits. Other bullets need a size.
  const bool isFlame = bullet->Path.empty();
  row.Require(isFlame ? bullet->HitCd > 0 : bullet->SizeValue > 0, "weapon_id",
              "needs a flame's hit_cd or a shot's size_value");
}

void CheckMonster(const cfg::Tables& tables, const Monster& monster, const RowCheck& row) {
  row.Positive("hp", monster.Hp);
  row.Positive("speed", monster.Speed);
  row.Positive("drop_exp", monster.DropExp);
  row.Within("move_type", monster.MoveType, kWalks, kFlies);
  // A monster that attacks from farther away could stand out of reach of a starting weapon placed
  // in the last column.
  row.Within("atk_distance", monster.AtkDistance, 1, SureReach(tables));
  row.Names("dead_audio", monster.DeadAudio, tables.TbSound);
  row.Names("build_audio", monster.BuildAudio, tables.TbSound);
  row.Require(monster.StartAltitude.size() == 2, "start_altitude", "needs two values");
  if (monster.MoveType == kWalks) {
    // Walkers must start within one unit of the ground, from -3.45 to -1.45. Fliers are free of
    // this.
    for (const float y : monster.StartAltitude) row.Within("start_altitude", y, kGround - 1, kGround + 1);
  }
  CheckMonsterWeapon(tables, monster, row);
}

void CheckWaves(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  // Four chapters need the waves 1 to 40. The endless waves are in the same table, so it cannot be
  // held to these ids alone.
  check.Numbered(tables.TbMonsterWave, 1, kWavesPerChapter * tables.TbChapter.DataList.size());
  if (tables.TbMonsterWave.DataList.empty()) return;
  // The first row sets the duration that the others must match, which is why an empty table
  // returns above.
  const int seconds = tables.TbMonsterWave.DataList[0].Wavetime;
  check.EachRow(tables.TbMonsterWave, [&](const auto& wave, const RowCheck& row) {
    row.Positive("hp_ratio", wave.HpRatio);
    row.Positive("damage_ratio", wave.DamageRatio);
    row.Positive("count", wave.Count);
    row.Require(wave.Wavetime == seconds, "wavetime", "must be the same in every row");
    // A wave owns a run of consecutive groups: start 5 and count 3 need the groups 5, 6 and 7.
    for (int i = 0; i < wave.Count; ++i) row.Names("start_index", wave.StartIndex + i, tables.TbMonsterGroup);
  });
  check.EachRow(tables.TbMonsterGroup, [&](const auto& group, const RowCheck& row) {
    row.Positive("count", group.Count);
    // With waves of 30 seconds a group must come before second 28, since the spawners' clock runs
    // 2 seconds behind.
    row.Require(group.Time < seconds - kSpawnDelay, "time", "must come before the wave ends");
    // A group may have a boss, ordinary monsters or both, but not neither.
    row.Require(group.BossId > 0 || !group.MonsterId.empty(), "monster_id", "needs a monster or a boss");
    for (const int id : group.MonsterId) row.Names("monster_id", id, tables.TbMonster);
    if (group.BossId > 0) row.Names("boss_id", group.BossId, tables.TbMonster);
  });
}

void CheckChapter(const Chapter& chapter, const RowCheck& row) {
  row.Text("Name", chapter.Name);
  row.Require((chapter.NeedChapter == 0) == (chapter.ID == 1), "need_chapter",
              "must be 0 in chapter 1 alone");
  // Chapter 3 must start at wave 21, even if the chapters before it use fewer than ten.
  row.Require(chapter.WaveId == kWavesPerChapter * (chapter.ID - 1) + 1, "wave_id",
              "must leave ten waves to each chapter");
  row.Within("wave_num", chapter.WaveNum, 3, kWavesPerChapter);
  // The boxes must rise strictly and end on the last wave. For chapter 2 with ten waves, the third
  // is at 20, the second below it, and the first from 11 up to just before the second.
  row.Within("box_wave1", chapter.BoxWave1, chapter.WaveId, chapter.BoxWave2 - 1);
  row.Require(chapter.BoxWave2 < chapter.BoxWave3, "box_wave2", "must come before the last box");
  row.Require(chapter.BoxWave3 == chapter.WaveId + chapter.WaveNum - 1, "box_wave3", "must be the last wave");
  row.Rewards("pass_reward", chapter.PassReward);
  row.Rewards("clear_reward", chapter.ClearReward);
  row.Rewards("box_reward1", chapter.BoxReward1);
  row.Rewards("box_reward2", chapter.BoxReward2);
  row.Rewards("box_reward3", chapter.BoxReward3);
  int node = 0;
  for (const auto* rewards :
       {&chapter.FaidReward1, &chapter.FaidReward2, &chapter.FaidReward3, &chapter.FaidReward4,
        &chapter.FaidReward5, &chapter.FaidReward6, &chapter.FaidReward7, &chapter.FaidReward8,
        &chapter.FaidReward9, &chapter.FaidReward10}) {
    // The row has ten reward columns whatever its number of waves. In a chapter of three waves,
    // only the first three are checked.
    if (++node <= chapter.WaveNum) row.Rewards(fmt::format("faid_reward{}", node), *rewards);
  }
}

// The endless mode's last wave repeats until the car is wrecked, and a run's car grows within it by the
// pieces and skills that it gathers. Unless that wave is well beyond the campaign's hardest, a strong car
// plays it for ever.
void CheckEndlessOutgrowsTheCampaign(TableCheck& check, const cfg::levelendless::LevelEndless& endless) {
  const cfg::Tables& tables = check.tables;
  // Start 10001 and 20 waves give 10020 as the last. If that row is missing, the loop in
  // CheckEndless has already looked for it, so nothing more is said here.
  const auto* last = tables.TbMonsterWave.GetOrDefault(endless.WaveId + endless.WaveNum - 1);
  if (!last) return;
  float hardest = 0;
  for (const auto& wave : tables.TbMonsterWave.DataList) {
    // Leaves the endless waves out of the maximum, or the last wave would be measured against
    // itself. A hardest ratio of 8 asks for at least 16.
    if (wave.ID < kEndlessBase) hardest = std::max(hardest, wave.HpRatio);
  }
  check.At(tables.TbLevelEndless, endless.ID)
      .Require(last->HpRatio >= kLastEndlessWaveOverCampaign * hardest, "wave_num",
               fmt::format("must end on a wave with {} times the campaign's hardest hp_ratio",
                           kLastEndlessWaveOverCampaign));
}

void CheckEndless(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  const auto* endless = check.Whole(tables.TbLevelEndless).Names("ID", 1, tables.TbLevelEndless);
  // Without level 1 there is no wave range to hold the boxes against, so the rest is skipped.
  if (!endless) return;
  const RowCheck level = check.At(tables.TbLevelEndless, 1);
  level.Require(endless->WaveId == kEndlessBase + 1, "wave_id", "must be 10001");
  for (int i = 0; i < endless->WaveNum; ++i)
    level.Names("wave_num", endless->WaveId + i, tables.TbMonsterWave);
  CheckEndlessOutgrowsTheCampaign(check, *endless);

  check.AllNumbered(tables.TbLevelEndlessbox, 1, 3);
  check.Whole(tables.TbLevelEndlessbox)
      .Require(tables.TbLevelEndlessbox.DataList.size() % 3 == 0, "ID", "needs whole pages of three");
  int previous = kEndlessBase;
  check.EachRow(tables.TbLevelEndlessbox, [&](const auto& box, const RowCheck& row) {
    // The exchange stores this box's wave and hands back the one before, so each box must come at
    // least a wave later than the last. The first may be 10001 at the earliest, and none may lie
    // beyond the final wave.
    row.Within("type", box.Type, std::exchange(previous, box.Type) + 1, kEndlessBase + endless->WaveNum);
    row.Rewards("box_reward", box.BoxReward);
    row.Rewards("wave_reward", box.WaveReward);
  });
}

}  // namespace

void CheckCampaign(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  check.AllNumbered(tables.TbChapter, 1, 4);
  check.EachRow(tables.TbChapter, CheckChapter);
  // The tables are bound by reference, not copied, and EachRow supplies the monster and its row.
  check.EachRow(tables.TbMonster, std::bind_front(CheckMonster, std::cref(tables)));
  // The sounds that the code plays by number: a missing one is silence, which no other test would notice.
  // 1 to 6 are the clicks, rewards, music and merges; 21 to 24 the lifted and dropped pieces, the wheel's
  // tick and the opening box; 101 to 110 the weapons; 121 to 126 the ultimates that the car templates name.
  check.HasRows(tables.TbSound, {1,   2,   3,   4,   5,   6,   21,  22,  23,  24,  101, 102, 103,
                                 104, 105, 106, 107, 108, 109, 110, 121, 122, 123, 124, 125, 126});
  CheckWaves(check);
  CheckEndless(check);
}

}  // namespace test
