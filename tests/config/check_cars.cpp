/*
 * Checks the car tables, the upgrade tracks and the skills that cars use, and ties each complaint
 * to a column. CheckCars asks for the fixed run of car ids first, then hands the rows of each
 * table to a checker, with the tables bound in front where a checker has to look up other rows.
 * CheckCar passes its row on to the track, star and ultimate checks, which share only the constant
 * tables and the row's reporter. Each check goes on after a failure unless a later step would read
 * what is missing.
 */
#include "config/table_check.h"

namespace test {
namespace {

using cfg::car::Car;

constexpr int kFirstCar = 1001;
// It also sizes the list of conditions in CheckUltimate. Raising it without adding a condition
// there leaves the new car's entry false, so that car fails.
constexpr int kCars = 6;
constexpr int kShard = 4;
constexpr int kMostStars = 10;
constexpr int kMostOil = 121;

void CheckStars(const cfg::Tables& tables, const Car& car, const RowCheck& row) {
  // The lower bound comes from the car's own row: with CarskillUnlock at 3, two steps are too few
  // and 3 to 10 pass.
  row.Within("star_up", car.StarUp.size(), car.CarskillUnlock, kMostStars);
  int star = 0;
  for (const cfg::upstar::car& step : car.StarUp) {
    // The count moves on even when a step fails, so 1, 3, 3 is faulted at the second step only.
    row.Require(step.StarNum == ++star, "star_num", "must count from 1");
    row.Require(step.StarNeedItem == car.ShardId, "star_need_item", "must be the car's shard");
    row.Positive("star_need_num", step.StarNeedNum);
    const auto* skill = row.Names("star_skill", step.StarSkill, tables.TbSkill);
    // A skill with WeaponId 0 has to bring its own player values; one tied to a weapon may leave
    // them empty.
    row.Require(!skill || skill->WeaponId != 0 || !skill->PlayerValue.empty(), "star_skill",
                "needs a player_value");
  }
}

void CheckTrackStart(const cfg::Tables& tables, const RowCheck& row, const char* key,
                     const std::vector<int>& ids, int type) {
  // The emptiness test has to come first, because ids[0] does not exist in an empty list.
  const auto* level = row.NotEmpty(key, ids) ? row.Names(key, ids[0], tables.TbCarUp) : nullptr;
  // A level without attributes needs no complaint here, since CheckTrackLevel asks each row of
  // TbCarUp for one.
  if (!level || level->Attr.empty()) return;
  row.Require(level->Attr[0].AttrType == type, key, fmt::format("must start a track of type {}", type));
  if (type == cfg::attributetype::car_skill_oil) row.Positive(key, level->Attr[0].AttrNum);
}

void CheckUltimate(const cfg::Tables& tables, const Car& car, const RowCheck& row) {
  const auto* skill = row.Names("carskill_id", car.CarskillId, tables.TbCarSkill);
  const auto* bullet = skill ? tables.TbBulletConfig.GetOrDefault(skill->BulletId) : nullptr;
  // CheckCarSkill looks up the bullet of each skill row, so a missing one is left to it.
  if (!bullet) return;
  // One condition per car in id order, so works[0] belongs to car 1001. All six are worked out
  // before the car is known, so they may read only the skill and the bullet.
  const bool works[kCars] = {
      skill->BulletNum >= 2 && bullet->Boomrange > 0 && bullet->SizeValue > 0,
      bullet->HitCd > 0,
      bullet->HitCd > 0 && bullet->HitNum >= 2,
      skill->SelfBuff == std::vector{103},
      bullet->HitCd > 0,
      bullet->BulletSpeed > 0,
  };
  const int index = car.ID - kFirstCar;
  // The range tests must stand before works[index]: car 1007 gives index 6, one past the end.
  row.Require(index >= 0 && index < kCars && works[index], "carskill_id",
              "lacks a value that this car's ultimate reads");
}

void CheckCar(const cfg::Tables& tables, const Car& car, const RowCheck& row) {
  row.Text("Name", car.Name);
  row.Positive("hp", car.Hp);
  const auto* shard = row.Names("shard_id", car.ShardId, tables.TbItem);
  row.Require(!shard || shard->ItemType == kShard, "shard_id", "must be a car's shard");
  // This works both ways: car 1001 fails if it has a cost, and another car fails if it has none.
  row.Require(car.Unlock.empty() == (car.ID == kFirstCar), "unlock", "must be empty for the first car alone");
  row.Require(car.Unlock.empty() || car.Unlock[0].Id == car.ShardId, "unlock", "must cost the car's shards");
  CheckTrackStart(tables, row, "value1", car.Value1, cfg::attributetype::hp_add);
  CheckTrackStart(tables, row, "value2", car.Value2, cfg::attributetype::atk_add);
  CheckTrackStart(tables, row, "value3", car.Value3, cfg::attributetype::car_skill_atk);
  CheckTrackStart(tables, row, "value4", car.Value4, cfg::attributetype::car_skill_oil);
  CheckStars(tables, car, row);
  CheckUltimate(tables, car, row);
}

void CheckTrackLevel(const cfg::Tables& tables, const cfg::carup::CarUp& level, const RowCheck& row) {
  row.Rewards("cost", level.Cost);
  // 0 ends a track, so it is not looked up.
  if (level.NextLevelid != 0) row.Names("next_levelid", level.NextLevelid, tables.TbCarUp);
  if (!row.NotEmpty("attr", level.Attr)) return;
  if (const auto* attribute = row.Names("attr", level.Attr[0].AttrType, tables.TbAttribute))
    row.Text("attr", attribute->Name, 1);
}

void CheckCarSkill(const cfg::Tables& tables, const cfg::carskill::CarSkill& skill, const RowCheck& row) {
  row.Text("Desc", skill.Desc);
  row.Names("bullet_id", skill.BulletId, tables.TbBulletConfig);
  // The highest cost is itself a table value, and without that row the cost goes unchecked.
  if (const auto* mostOil = tables.TbGlobalConfig.GetOrDefault(kMostOil))
    row.Within("cost", skill.Cost, 0, mostOil->Value3);
}

}  // namespace

void CheckCars(TableCheck& check) {
  const cfg::Tables& tables = check.tables;
  check.Numbered(tables.TbCar, kFirstCar, kCars);
  // std::cref keeps bind_front from storing a copy of all the tables.
  check.EachRow(tables.TbCar, std::bind_front(CheckCar, std::cref(tables)));
  check.EachRow(tables.TbCarUp, std::bind_front(CheckTrackLevel, std::cref(tables)));
  check.EachRow(tables.TbCarSkill, std::bind_front(CheckCarSkill, std::cref(tables)));
  check.AllNumbered(tables.TbCarLevel, 1, 3);
  check.EachRow(tables.TbCarLevel,
                [](const auto& level, const RowCheck& row) { row.Positive("need_exp", level.NeedExp); });
}

}  // namespace test
