/*
 * Sets up and runs a battle without the game's own screens. Begin starts missing managers, lays
 * the pieces on the grid, opens a run, installs the Skirmish as the screens, and only then loads
 * the scene and starts the node. From there the world calls back through the Show methods, several
 * of which just count or store what they are told, for a caller to look at later. StartNode can be
 * called again for a further node and reads the public pieces anew each time.
 */
#include "skirmish/skirmish.h"

#include "battle/ai/btree_component.h"
#include "battle/entity/monster_entity.h"
#include "battle/entity/player_entity.h"
#include "battle/grid/bag_pool_hub.h"
#include "battle/view/monster_entity_object.h"
#include "battle/view/player_entity_object.h"
#include "battle/world/battle_world.h"
#include "battle/world/entity_spawn_factory.h"
#include "battle/world/game_world_manager.h"
#include "config/all_tables.h"
#include "data/create_hubs.h"
#include "data/db/local_db_manager.h"
#include "data/hubs/garage_hub.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/frame_helper.h"
#include "shell/audio_manager.h"
#include "shell/res_manager.h"
#include "shell/table_manager.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

constexpr int kEndlessLevel = 1;

// Lets the hubs work with no interface. The callback of a rewarded ad is dropped uncalled, so
// whatever waits for its result does not go on.
class SilentPresenter final : public HubPresenter {
  void ShowBoxGacha(const ItemCounts&, RewardHelp) override {}
  void ShowGetReward(const ItemCounts&, RewardHelp) override {}
  void ShowBoxAnim(const ItemCounts&, ShopType, RewardHelp) override {}
  bool IsBoxAnimShown() const override { return false; }
  void ShowItemSources(int, bool) override {}
  void ShowRewardAd(Callback<void(bool)>) override {}
  bool TendSaveNotice(SaveNotice, const std::string&) override { return true; }
  void HideSaveNotice(SaveNotice) override {}
  void PlayBgm(int) override {}
  void StopBgm() override {}
};

// In the game this is the top bar's work.
class PlayAreaReporter : public Component {
  void OnUpdate() override { CurrentBattle().ScreenArea = Camera::Main()->UnzoomedView(); }
};

void StartMissingManagers() {
  // The table manager stands for this whole group: if it exists, the helper, database, resources
  // and hubs are taken to exist as well. The tables are filled before the hubs are made.
  if (!TableManager::Exists()) {
    TableManager::CreateInstance();
    FrameHelper::CreateFrameHelper();
    Modules().Create<LocalDbManager>();
    Modules().Create<ResManager>();
    TableManager::Ins().InitTables();
    CreateHubs(std::make_unique<SilentPresenter>());
  }
  if (!AudioManager::Exists()) AudioManager::CreateInstance();
  if (!UIManager::Exists()) Modules().Create<UIManager>();
  if (!GameWorldManager::Exists()) Modules().Create<GameWorldManager>();
}

bool IsInBaseBlock(GridCoordinate at) { return at.rowIndex <= 2 && at.cellIndex >= 1 && at.cellIndex <= 3; }

// Only the set squares count: the shape {{1, 1}, {0, 1}} at corner (1, 2) gives (1, 2), (1, 3) and
// (2, 3).
std::vector<GridCoordinate> CellsOf(const BagPoolHub::Shape& shape, GridCoordinate corner) {
  std::vector<GridCoordinate> cells;
  for (int row = 0; row < std::ssize(shape); ++row) {
    for (int cell = 0; cell < std::ssize(shape[row]); ++cell) {
      if (shape[row][cell]) cells.push_back({corner.rowIndex + row, corner.cellIndex + cell});
    }
  }
  return cells;
}

// Fills the base block before it spreads over the rest of the grid.
PlacedEquip Place(int mergeId, GridCells& taken) {
  const auto& merge = AllTabs().TbWeaponMerge.Get(mergeId);
  // The first pass keeps wholly to the base block, so a piece that would cover cell 0 of a row is
  // refused there even if that cell is free; the second pass takes any free cell on the grid.
  for (const bool anywhere : {false, true}) {
    const auto isFree = [&](GridCoordinate at) {
      // IsOnGrid comes first, because a cell off the grid must not be used as an index into taken.
      return at.IsOnGrid() && (anywhere || IsInBaseBlock(at)) && !taken[at.rowIndex][at.cellIndex];
    };
    for (const GridCoordinate corner : kGridPositions) {
      const auto cells = CellsOf(BagPoolHub::Ins().gridIdToCountDict.at(merge.Shape), corner);
      if (!std::ranges::all_of(cells, isFree)) continue;
      for (const GridCoordinate at : cells) taken[at.rowIndex][at.cellIndex] = 1;
      return {&merge, cells};
    }
  }
  throw std::invalid_argument(Format("there is no room for piece {0}", mergeId));
}

void SilenceWave(int id) {
  constexpr int kAnHour = 3600;
  // Writes to the shared table row, not to a copy, so a later fight that reads the same wave finds
  // it silenced too.
  auto& wave = const_cast<cfg::monsterwave::MonsterWave&>(AllTabs().TbMonsterWave.Get(id));
  wave.Count = 0;
  wave.Wavetime = kAnHour;
}

void BeginRun(const SkirmishSetup& setup) {
  GameWorldManager& run = GameWorldManager::Ins();
  if (run.IsGameing()) CurrentBattle().GameExit();
  if (setup.quiet) SilenceWave(1);  // whose time holds for the whole run
  run.InitWorld(setup.endless ? GameMode::Endless : GameMode::Battle);
  setup.endless ? run.SetEndlessLevel(kEndlessLevel) : run.SetLevel(setup.chapter);
  // Starts counting at 1, so node 3 takes two calls.
  for (int node = 1; node < setup.node; ++node) run.AddLevelNode();
  CurrentBattle().GameEnter();
}

}  // namespace

std::shared_ptr<Skirmish> Skirmish::Begin(const SkirmishSetup& setup) {
  StartMissingManagers();
  auto skirmish = std::make_shared<Skirmish>();
  skirmish->_quiet = setup.quiet;
  GridCells taken{};
  // Done before BeginRun, so pieces that do not fit throw before a running battle is ended or a
  // scene loaded. The order of the ids matters: taken carries over, and earlier pieces get first
  // choice of the base block.
  for (const int mergeId : setup.pieces) skirmish->pieces.push_back(Place(mergeId, taken));

  GarageHub::Ins().GetCarData(setup.car);
  GarageHub::Ins().GarageData().SetCurrCarID(setup.car);
  BeginRun(setup);
  UIManager::Ins().ClearAllWindow();
  InstallScreens(skirmish);
  CurrentScene().Load("Game");
  SceneObject::Create("PlayArea")->Add<PlayAreaReporter>();
  skirmish->StartNode();
  return skirmish;
}

Handle<MonsterEntityObject> Skirmish::AddMonster(int id, std::optional<Vec2> position, bool isBoss) {
  const auto monster = EntitySpawnFactory::Instance().CreateAI(AllTabs().TbMonster.Get(id), 1, 1, isBoss);
  if (position) monster->Host().SetPosition(*position);
  return monster;
}

Handle<MonsterEntityObject> Skirmish::AddDummy(int id, Vec2 position, float health, bool isBoss) {
  const auto dummy = AddMonster(id, position, isBoss);
  dummy->getBTreeComponent()->SetStart(false);
  dummy->Host().Require("Physics2D")->layer = LayerNamed("Monster");  // as its entrance would have done
  // The health goes in as a share of the row's own: 50 for a row with an Hp of 200 passes 0.25.
  dummy->GetMonsterEntity()->InitEntityData(1, health / static_cast<float>(dummy->Row().Hp));
  return dummy;
}

void Skirmish::StartNode() {
  GridCells unlocked{};
  for (const GridCoordinate at : kGridPositions) unlocked[at.rowIndex][at.cellIndex] = IsInBaseBlock(at);
  for (const PlacedEquip& piece : pieces) {
    // A piece that Place had to put outside the base block brings its own cells with it, so it
    // does not lie on locked ones.
    for (const GridCoordinate at : piece.euipGridItems) unlocked[at.rowIndex][at.cellIndex] = 1;
  }
  // BeginRun silenced only wave 1; the current node may use another row, which has to be changed
  // before the battle is set up and entered.
  if (_quiet) SilenceWave(CurrentBattle().GetWaveNum());
  CurrentBattle().InitData(unlocked, pieces);
  CurrentBattle().OnEnter();
}

void Skirmish::ShowFight() {
  CurrentBattle().GetPlayerEntity()->RestoreHP();
  if (_quiet) CurrentBattle().GetPlayerEntityObject()->InitNeedData(0);
}

void Skirmish::ShowDamage(Vec2 worldPoint, int amount, bool alarming) {
  hits.push_back({amount, alarming});
  DamageNumberScreens::ShowDamage(worldPoint, amount, alarming);
}

}  // namespace tarnwick
