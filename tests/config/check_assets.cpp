/*
 * Walks the config tables and checks that the assets their rows name exist. One set of names runs
 * through the whole check: it keeps a name from being reported twice, and at the end it is handed
 * back with the faults as the list of what the tables use. The groups of tables are checked in
 * turn by functions that share this set and the fault list.
 */
#include <set>

#include "config/table_check.h"
#include "engine/render/atlas.h"

namespace test {
namespace {

// Reports each missing asset once, at the first row that names it.
class AssetCheck {
 public:
  void File(const RowCheck& row, std::string_view key, const std::string& path) {
    if (_seen.insert(path).second)
      row.Require(engine::Assets().Contains(path), key, "needs the asset " + path);
  }

  void Sprite(const RowCheck& row, std::string_view key, const std::string& atlas, const std::string& name) {
    const std::string path = "Atlas/" + atlas;
    if (!_seen.insert(path + "/" + name).second) return;
    // The atlas is looked up before it is loaded, so a missing one is reported as a fault of the
    // row. It yields one fault for each sprite named from it.
    const bool exists =
        engine::Assets().Contains(path) && engine::Assets().Load<engine::Atlas>(path)->Find(name);
    row.Require(exists, key, fmt::format("needs the sprite {}/{}", atlas, name));
  }

  void Icons(TableCheck& check, const auto& table, const std::string& atlas) {
    check.EachRow(table,
                  [&](const auto& entry, const RowCheck& row) { Sprite(row, "Icon", atlas, entry.Icon); });
  }

  // For what only some of the rows need.
  void Optional(const std::string& path) { _seen.insert(path); }

  // Sprites stand here as "Atlas/", the atlas and the name, beside the paths of whole files. An
  // atlas has no entry of its own.
  const std::set<std::string>& Seen() const { return _seen; }

 private:
  std::set<std::string> _seen;
};

void CheckIcons(TableCheck& check, AssetCheck& assets) {
  const cfg::Tables& tables = check.tables;
  assets.Icons(check, tables.TbItem, "ItemIcon");
  assets.Icons(check, tables.TbWeapon, "ItemIcon");
  assets.Icons(check, tables.TbCar, "ItemIcon");
  assets.Icons(check, tables.TbSkill, "SkillIcon");
  assets.Icons(check, tables.TbCarSkill, "CarSkillIcon");
  check.EachRow(tables.TbItem, [&](const auto& item, const RowCheck& row) {
    for (const auto& method : item.ObtainingMethod)
      assets.Sprite(row, "method_icon", "MainViewAtlas", method.MethodIcon);
  });
}

void CheckCarsAndPieces(TableCheck& check, AssetCheck& assets) {
  // The reward type whose value is the number of a grid.
  constexpr int kGridOffer = 1;
  const cfg::Tables& tables = check.tables;
  check.EachRow(tables.TbCar, [&](const auto& car, const RowCheck& row) {
    // Each car needs two prefabs, its path as it stands and the same with "UI" added.
    for (const char* suffix : {"", "UI"}) assets.File(row, "path", "Prefab/Car/" + car.Path + suffix);
  });
  check.EachRow(tables.TbWeaponMerge, [&](const auto& piece, const RowCheck& row) {
    // The icon belongs to the full id, but the prefabs go by the id without its last two digits:
    // 110001 needs the sprite 110001 and the prefabs 1100.
    assets.Sprite(row, "ID", "WeaponAtlas", std::to_string(piece.ID));
    // Piece 110001 gives 1100_1. The name is only recorded, so it counts as used but its absence
    // is no fault.
    assets.Optional(fmt::format("Atlas/WeaponBullet/{}_{}", piece.ID / 100, piece.ID % 10));
    for (const char* folder : {"UIWeapon", "SkeletonWeapon"})
      assets.File(row, "ID", fmt::format("Prefab/Equip/{}/{}", folder, piece.ID / 100));
  });
  check.EachRow(tables.TbBagPool, [&](const auto& offer, const RowCheck& row) {
    // Offer values count from 1 and the prefabs from 0, so value 1 needs Grid-0.
    if (offer.Rewardtype == kGridOffer)
      assets.File(row, "value", fmt::format("Prefab/Equip/UIGrid/Grid-{}", offer.Value - 1));
  });
}

void CheckWorld(TableCheck& check, AssetCheck& assets) {
  const cfg::Tables& tables = check.tables;
  const auto scenery = [&](const auto& level, const RowCheck& row) {
    assets.File(row, "path", "Prefab/SenceObj/" + level.Path);
  };
  // These rows hold complete asset paths, so no folder is put in front.
  const auto byPath = [&](const auto& entry, const RowCheck& row) { assets.File(row, "path", entry.Path); };
  check.EachRow(tables.TbChapter, scenery);
  check.EachRow(tables.TbLevelEndless, scenery);
  // One icon name stands for two assets, a prefab and an image.
  check.EachRow(tables.TbChapter, [&](const auto& chapter, const RowCheck& row) {
    for (const char* folder : {"Prefab/Chapter/", "Image/UI/LevelView/"})
      assets.File(row, "Icon", folder + chapter.Icon);
  });
  check.EachRow(tables.TbMonster, byPath);
  check.EachRow(tables.TbSound, byPath);
  check.EachRow(tables.TbBulletConfig, [&](const auto& bullet, const RowCheck& row) {
    // A bullet with an empty path has no prefab to look for.
    if (!bullet.Path.empty()) assets.File(row, "path", "Prefab/Bullet/" + bullet.Path);
  });
}

}  // namespace

// The order of the three calls decides which row is blamed for an asset that several tables name.
// Seen() is read last, when the set is complete.
NamedAssets CheckNamedAssets(const cfg::Tables& tables) {
  TableCheck check(tables);
  AssetCheck assets;
  CheckIcons(check, assets);
  CheckCarsAndPieces(check, assets);
  CheckWorld(check, assets);
  return {assets.Seen(), check.faults};
}

}  // namespace test
