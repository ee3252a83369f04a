#include <nlohmann/json.hpp>

#include <cstdint>

#include "config/packaged_tables.h"
#include "config/table_check.h"
#include "config/unused_assets.h"
#include "engine/assets/package.h"
#include "support/engine_test.h"
#include "support/paths.h"

namespace test {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The shipped tables, with the value at `pointer` in one of them replaced.
struct Edit {
  std::string table;
  std::string pointer;
  std::string value;
};

cfg::Tables LoadTables(const Edit& edit = {}) {
  return cfg::Tables([&](const std::string& name) -> std::optional<engine::Json> {
    if (name != edit.table) return cfg::ReadPackagedTable(name);
    auto rows = nlohmann::json::parse(engine::Assets().Read("Tables/" + name));
    rows.at(nlohmann::json::json_pointer(edit.pointer)) = nlohmann::json::parse(edit.value);
    return engine::Json::Parse(rows.dump(), name);
  });
}

void ExpectNone(const std::vector<std::string>& faults) {
  EXPECT_TRUE(faults.empty()) << fmt::format("{}", fmt::join(faults, "\n"));
}

using TableContent = EngineTest;

TEST_F(TableContent, KeepsEveryRuleThatTheGameReliesOn) { ExpectNone(CheckTables(LoadTables())); }

// The content check builds the tables through this reader, and reports a table that the packages lack by its
// name, as the game's own loader does, rather than failing to read it.
TEST_F(TableContent, ReadsATableFromThePackagesOrNothingWhenItIsMissing) {
  AddAsset("Tables/made_tbmade", R"([{"ID": 3}])");
  EXPECT_EQ(cfg::ReadPackagedTable("made_tbmade").value().Items().size(), 1u);
  EXPECT_EQ(cfg::ReadPackagedTable("missing_tbmissing"), std::nullopt);
}

TEST_F(TableContent, NamesOnlyAssetsThatExist) { ExpectNone(CheckNamedAssets(LoadTables()).faults); }

TEST_F(TableContent, ReportsAnAssetThatIsMissing) {
  EXPECT_THAT(CheckNamedAssets(LoadTables({"monster_tbmonster", "/0/path", R"("Prefab/Nobody")"})).faults,
              Contains(R"(monster_tbmonster, row 11, key "path": needs the asset Prefab/Nobody)"));
}

// All that a player downloads before the first game: both packages, as their manifests list them.
constexpr std::uint64_t kLargestDownloadBytes = 30'000'000;

using ShippedContent = EngineTest;

TEST_F(ShippedContent, FitsTheDownloadThatAPlayerWaitsFor) {
  std::uint64_t bytes = 0;
  for (const char* package : {"Builtin", "DefaultPackage"}) {
    const engine::Package shipped(BuildFolder() / "share/tarnwick" / package);
    for (const engine::Bundle& bundle : shipped.Manifest().bundles) bytes += bundle.size;
  }
  EXPECT_GT(bytes, 0u);
  EXPECT_LE(bytes, kLargestDownloadBytes);
}

using SlowShippedContent = EngineTest;

// The two made-up templates show that the search finds what is unused, even if one unused asset names
// another.
TEST_F(SlowShippedContent, HoldsNoAssetThatNothingUses) {
  AddAsset("Prefab/Stray", R"({"next": "Prefab/StraysChild"})");
  AddAsset("Prefab/StraysChild", "{}");
  const std::vector<std::string> strays{"Prefab/Stray", "Prefab/StraysChild"};

  std::vector<std::string> paths = strays;
  for (const char* package : {"Builtin", "DefaultPackage"}) {
    for (const std::string& path : engine::Package(BuildFolder() / "share/tarnwick" / package).Paths()) {
      if (!path.starts_with("Tables/")) paths.push_back(path);
    }
  }
  const auto unused = FindUnusedAssets(paths, CheckNamedAssets(LoadTables()).paths, SourceFolder() / "src");
  EXPECT_TRUE(unused == strays) << fmt::format("nothing uses:\n{}", fmt::join(unused, "\n"));
}

struct Fault {
  Edit edit;
  std::string report;
};

void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.edit.table << fault.edit.pointer; }

class SpoiltTable : public EngineTest, public testing::WithParamInterface<Fault> {};

TEST_P(SpoiltTable, IsReportedWithItsPlace) {
  EXPECT_THAT(CheckTables(LoadTables(GetParam().edit)), Contains(HasSubstr(GetParam().report)));
}

INSTANTIATE_TEST_SUITE_P(
    , SpoiltTable,
    testing::Values(
        Fault{{"monstergroup_tbmonstergroup", "/0/monster_id", "[999]"},
              R"(row 11, key "monster_id": names 999)"},
        Fault{{"chapter_tbchapter", "/1/pass_reward", "[]"},
              R"(chapter_tbchapter, row 2, key "pass_reward")"},
        Fault{{"unlockplace_tbunlockplace", "/4/need_chapter", "0"}, "opens 5 slots for 4 pieces at level 1"},
        Fault{{"weapon_tbweapon", "/1/shape", "4"}, R"(row 10002, key "shape")"},
        Fault{{"local_tblanguage", "/0/Kr", R"("{7}")"}, R"(key "Kr": must have the placeholders)"},
        // A skill named "Attack" whose description begins "Attack +5%" under that name.
        Fault{{"skill_tbskill", "/0/Name", "2082"}, R"(skill_tbskill, row 110001, key "Desc": opens with)"},
        Fault{{"chapter_tbchapter", "/0/pass_reward", R"([{"id": 1, "num": 5}])"}, "the gun's first upgrade"},
        // Each car, piece and fragment must be had by play: cars for their shards, pieces by passing a
        // chapter that exists, and shards and fragments in the daily shop, which never runs dry.
        Fault{{"shopday_tbshopday", "/5/itemlist",
               R"([{"itemid": 2, "itemnum": 5, "price": 100, "chance": 100}])"},
              R"(item_tbitem, row 3006, key "ID": must turn up in the daily shop)"},
        Fault{{"car_tbcar", "/3/unlock", R"([{"id": 3001, "num": 30}])"},
              R"(car_tbcar, row 1004, key "unlock": must cost the car's shards)"},
        Fault{{"weapon_tbweapon", "/90/need_Unlock", "20"},
              R"(weapon_tbweapon, row 10901, key "need_Unlock": must be from 0 to 19)"},
        // A box or a card that would be paid for and give nothing.
        Fault{{"gacha_tbgacha", "/0/itemlist2/0/id", "999"},
              R"(gacha_tbgacha, row 1, key "itemlist2": names item 999, which item_tbitem lacks)"},
        Fault{{"vipcard_tbvipcard", "/0/vip_reward", R"([{"id": 999, "num": 1}])"},
              R"(vipcard_tbvipcard, row 1, key "vip_reward": names item 999, which item_tbitem lacks)"}));

}  // namespace
}  // namespace test
