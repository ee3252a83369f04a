#include <nlohmann/json.hpp>

#include "data/hubs/equip_hub.h"
#include "engine/assets/package.h"
#include "engine/core/application.h"
#include "support/edited_package.h"
#include "ui/home/workshop_test.h"

namespace test {
namespace {

using namespace tarnwick;

// The home screen on tables that the content check would have refused.
class DamagedTablesTest : public WorkshopTest {
 public:
  void BootWithShape(int piece, int shape) {
    const std::string table = "Tables/weapon_tbweapon";
    auto rows = nlohmann::json::parse(engine::Package(engine::App().packageFolder).Read(table));
    const auto row = std::ranges::find_if(rows, [&](const auto& entry) { return entry.at("ID") == piece; });
    ASSERT_NE(row, rows.end());
    (*row)["shape"] = shape;
    const auto edited = DataFolder() / "edited";
    WriteEditedPackage(edited, table, rows.dump());
    Relaunch();
    engine::App().packageFolder = edited;
    BootGame();
    for (int level = 1; level <= 3; ++level) LevelHub::Ins().SetPassNode(level, 3);
  }
};

// The card says in the log that it has no such shape, and the tab draws the cards after it, where it used to
// stop at the first.
TEST_F(DamagedTablesTest, ACardOfAnUnknownShapeIsLoggedAndTheTabDrawsTheRest) {
  BootWithShape(EquipHub::Ins().EquipPackData().EquipedDic().Keys().front(), 12);
  OpenTab("Equip");
  RunFor(0.4f);
  EXPECT_TRUE(IsOn("EquipView/SafeArea/Up/EquipPack/Equip/#1/Name"));
  EXPECT_TRUE(IsOn("EquipView/SafeArea/Middle/ShopScroll/Viewport/Content/Unlock/UnlockEquip/#0"));
  EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("装备形状12")));
}

}  // namespace
}  // namespace test
