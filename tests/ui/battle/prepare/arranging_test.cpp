/*
 * Drags weapon pieces and extra cells between the tray of offers, the rack on the car and the
 * storage, and checks what each drop leaves behind. The dragging tests first resume a saved run,
 * then read the outcome from the saved lists as well as from the screen. Pieces are named by their
 * index in a list, and an index passes to the next piece once one leaves, so Offer(0) can be
 * dropped several times in a row. The last two tests drag nothing and compare the game's tables
 * with its templates and pictures.
 */
#include "battle/grid/bag_pool_hub.h"
#include "engine/audio/audio_system.h"
#include "engine/input/pointer.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "shell/table_manager.h"
#include "ui/battle/prepare/backpack_grid.h"
#include "ui/battle/prepare/preparation_test.h"

namespace test {
namespace {

using namespace tarnwick;
using testing::ElementsAre;
using testing::IsEmpty;

class Arranging : public PreparationTest {
 public:
  static const BackpackGrid& Grid() { return *Pieces().Stage().grid; }
  static Color TintAt(GridCoordinate at) { return Grid().gridBgArray.At(at)->Image->color; }
  static bool HasArrow(const DraggablePiece& piece) { return piece.Host().Require("Arrow")->IsActive(); }
  static std::vector<int> Offered() { return RowsOf(Saved().GetSelectEquipDatas()); }
  static std::vector<int> OnCar() { return RowsOf(Saved().GetUseEquipDatas()); }
  // Unlike the two lists above, the stored one is optional, and value() throws when it is unset. A
  // check for an empty storage therefore also demands that a list was saved.
  static std::vector<int> Stored() { return RowsOf(Saved().GetTemporaryStorageEquipDatas().value()); }
};

TEST_F(Arranging, ShowsWhereAPieceFitsAndSnapsItThere) {
  ResumeWith({kHook, kSoldier});
  Hold(Offer(0), Cell(2.5f, 1.5f));
  EXPECT_EQ(TintAt({2, 2}), DraggablePiece::enterColor);
  Release();
  EXPECT_THAT(OnCar(), IsEmpty());
  EXPECT_EQ(Offer(0).Host().SiblingIndex(), 0);

  // The hook fills a two by two box except for its corner at {0, 1}. Its squares land on {0, 2},
  // {1, 1} and {1, 2}, so the piece released at (0.8, 1.3) must settle at the box's middle, (0.5,
  // 1.5), and the hollow corner must keep its normal colour.
  Hold(Offer(0), Cell(0.8f, 1.3f));
  EXPECT_EQ(TintAt({0, 2}), DraggablePiece::TrueColor);
  EXPECT_EQ(TintAt({0, 1}), DraggablePiece::normalColor);
  ThePointer().Release(ThePointer().Position());
  Step();
  EXPECT_EQ(TintAt({0, 2}), DraggablePiece::normalColor);
  EXPECT_THAT(Placed(0).EquipGridCoordinates(),
              ElementsAre(GridCoordinate{0, 2}, GridCoordinate{1, 1}, GridCoordinate{1, 2}));
  EXPECT_LT(Distance(PointOf(Placed(0).Host()), Cell(0.5f, 1.5f)), 0.1f);
  EXPECT_EQ(Audio().CountPlaying("Audio/Snap"), 1);
  Step(15);

  Drop(Offer(0), Cell(0, 1));  // into the hook's hollow
  EXPECT_THAT(OnCar(), ElementsAre(kHook, kSoldier));
}

TEST_F(Arranging, RefusesTwoSquaresOnOneCell) {
  ResumeWith({kGun});
  // The gun is two cells wide, so at 3.2 its squares are centred near 2.7 and 3.7, on either side
  // of cell 3. The car must stay empty rather than take both into that one cell.
  Drop(Offer(0), Cell(0, 3.2f));
  EXPECT_THAT(OnCar(), IsEmpty());
}

TEST_F(Arranging, PushesBackWhatItCoversAndKeepsTheHealthRight) {
  ResumeWith({kToolbox, kSoldier, kHook});
  const float bare = Run().GetCarInitHp();
  Drop(Offer(0), Cell(1, 1.5f));
  EXPECT_EQ(Run().GetCarInitHp(), bare + AllTabs().TbWeapon.Get(10401).Hp);
  Drop(Offer(0), Cell(0, 2));
  // The hook needs {0, 2}, where the soldier stands, and the toolbox's cells in row 1. Both go
  // back to the tray, and the hook alone stays on the car.
  Drop(Offer(0), Cell(0.5f, 1.5f));
  EXPECT_THAT(OnCar(), ElementsAre(kHook));
  EXPECT_THAT(Offered(), ElementsAre(kSoldier, kToolbox));

  Drop(Placed(0), Cell(5, 2));
  EXPECT_THAT(Offered(), ElementsAre(kSoldier, kToolbox, kHook));
  // The toolbox was pushed off and the hook dragged off, so the health has to return to exactly
  // its first value, with nothing left over from either piece.
  EXPECT_EQ(Run().GetCarInitHp(), bare);
}

// Two pieces of one level make one of the next. Counted from the soldier's merge row, the first
// pair gives +1, the 502 raises it to +2 and the third entry to +3, which is the level of the last
// offer.
TEST_F(Arranging, MergesUpToTheTopLevel) {
  constexpr int kSecondLevel = 502;
  UseEquipData third = Entry(kSoldier);
  UseEquipData top = third;
  third.MergeWeaponID += 2;
  top.MergeWeaponID += 3;
  Saved().SetSelectEquipDatas({Entry(kSoldier), Entry(kSoldier), Entry(kSecondLevel), third, top});
  Resume();

  Hold(Offer(1), PointOf(Offer(0).Host()));
  EXPECT_TRUE(HasArrow(Offer(0)) && HasArrow(Offer(1)) && !HasArrow(Offer(2)));
  Release();
  EXPECT_FALSE(HasArrow(Offer(0)));
  EXPECT_EQ(Audio().CountPlaying("Audio/Merge"), 1);
  Drop(Offer(0), Cell(1, 1));
  Drop(Offer(0), Cell(1, 1.4f));
  Drop(Offer(0), Cell(1, 1));
  EXPECT_EQ(Saved().GetUseEquipDatas().at(0).MergeWeaponID, top.MergeWeaponID);
  EXPECT_EQ(Placed(0).Host().Require<Image>("Image")->GetSprite(),
            Offer(0).Host().Require<Image>("Image")->GetSprite());

  // Two pieces of the top level must not merge, so two pieces remain, wherever each of them ends
  // up.
  Drop(Offer(0), Cell(1, 1));
  EXPECT_EQ(Offered().size() + OnCar().size(), 2u);
  Step(60);
  EXPECT_FALSE(Grid().Root()->Find("Synthesis"));
}

TEST_F(Arranging, AVideoLockStopsDragsAndMergesUntilItIsWatched) {
  ResumeWith({kLockedGun, kLockedGun - 100});
  Drop(Offer(1), PointOf(Offer(0).Host()));
  EXPECT_EQ(Offered().size(), 2u);
  Drop(Offer(0), Cell(0, 1.5f));
  EXPECT_THAT(OnCar(), IsEmpty());

  Tap(Offer(0).Host());
  WatchVideo();
  Drop(Offer(0), PointOf(Offer(1).Host()));
  EXPECT_EQ(Offered().size(), 1u);
}

TEST_F(Arranging, ADropAmongTheOffersReordersThem) {
  ResumeWith({kGun, kToolbox, kSoldier});
  // The drop lies a little to the right of the first offer. The indexes keep naming the same
  // pieces while the x positions give the order on the screen: 0, 2, 1.
  Drop(Offer(2), PointOf(Offer(0).Host()) + Vec2(20, 0));
  EXPECT_LT(Offer(0).Host().Position().x, Offer(2).Host().Position().x);
  EXPECT_LT(Offer(2).Host().Position().x, Offer(1).Host().Position().x);
}

TEST_F(Arranging, TheTrayHoldsManyOffersApart) {
  ResumeWith({401, 403, 404, 405, 407, 408, 409, 410, 411, 412, 414, 108});
  const Rect tray = Pieces().Stage().bottomTran->WorldRect();
  for (const auto offer : Pieces().Offers()) {
    const Rect rect = offer->GetItemWorldRect();
    // Joining the tray with a rectangle inside it leaves its size unchanged; an offer sticking out
    // would enlarge it.
    EXPECT_LT(Distance(tray.Union(rect).Size(), tray.Size()), 0.001f);
    // Each offer overlaps itself, so a count of one means that it overlaps no other.
    EXPECT_EQ(std::ranges::count_if(Pieces().Offers(),
                                    [&](auto other) { return rect.Overlaps(other->GetItemWorldRect()); }),
              1);
  }
}

TEST_F(Arranging, ExtraCellsMustLieOnLockedPositionsBesideTheRack) {
  ResumeWith({kOneCell, kTwoCellsHigh, kSoldier});
  Drop(Offer(0), Cell(3, 4));     // only touches a corner
  Drop(Offer(1), Cell(2.5f, 2));  // half on the rack
  EXPECT_EQ(Offered().size(), 3u);

  // The piece snaps to rows 2 and 3 of cell 4 and joins the rack through {2, 3}. The right edge is
  // then shown on {2, 4} and no longer on {2, 3}, which has a neighbour on that side now.
  Drop(Offer(1), Cell(2.6f, 4.1f));
  EXPECT_THAT(Offered(), ElementsAre(kOneCell, kSoldier));
  EXPECT_TRUE(Saved().GridBgArray()[2][4] && Saved().GridBgArray()[3][4]);
  EXPECT_LT(Distance(PointOf(*Grid().gridBgArray.At({3, 4})->Item), Cell(3, 4)), 0.1f);
  EXPECT_TRUE(Grid().gridBgArray.At({2, 4})->RightTran()->IsActiveInHierarchy());
  EXPECT_FALSE(Grid().gridBgArray.At({2, 3})->RightTran()->IsActive());

  Drop(Offer(1), Cell(3, 4));
  EXPECT_TRUE(Pieces().IsGridHasEquip({3, 4}));
}

TEST_F(Arranging, TheStorageHoldsOnePieceAndItsHealthLeavesTheCar) {
  ResumeWith({kToolbox, kSoldier});
  const float bare = Run().GetCarInitHp();
  Drop(Offer(0), Cell(0, 1.5f));
  // The reference follows the piece through its moves, whereas its index changes with the list it
  // is in.
  EquipItem& toolbox = Placed(0);
  Drop(toolbox, PointOf(kStorage));
  EXPECT_EQ(Run().GetCarInitHp(), bare);

  Drop(toolbox, PointOf(kStorage));
  EXPECT_THAT(Stored(), ElementsAre(kToolbox));
  EXPECT_THAT(Offered(), ElementsAre(kSoldier));

  DraggablePiece& soldier = Offer(0);
  // The storage has one place, so the soldier takes it and the toolbox returns to the offers. The
  // refresh below must leave the stored soldier alone.
  Drop(soldier, PointOf(kStorage));
  EXPECT_THAT(Stored(), ElementsAre(kSoldier));
  EXPECT_THAT(Offered(), ElementsAre(kToolbox));

  Press("BtnCoinRefresh");
  Drop(soldier, Cell(0, 1));
  EXPECT_THAT(Stored(), IsEmpty());
  EXPECT_THAT(OnCar(), ElementsAre(kSoldier));
}

TEST_F(Arranging, EveryTemplateHasTheShapeOfItsRow) {
  const auto expectShape = [](const std::string& path, int id) {
    std::vector<std::string> wanted, found;
    const auto& shape = BagPoolHub::Ins().gridIdToCountDict.at(id);
    for (const GridCoordinate at : kGridPositions) {
      // A shape may be smaller than the grid. The row is tested first, so shape[0] is not read
      // when the shape has no rows.
      if (at.rowIndex < std::ssize(shape) && at.cellIndex < std::ssize(shape[0]) &&
          shape[at.rowIndex][at.cellIndex])
        wanted.push_back(GridItemName(at));
    }
    const TemplatePtr piece = Assets().Load<Template>("Prefab/Equip/" + path);
    for (const SceneObject* child : piece->Prototype().ChildList()) {
      // Children whose names are not grid positions are passed over. The squares must also stand
      // in the order of kGridPositions, because the two lists are compared element by element.
      if (ParseGridItemName(child->name)) found.push_back(child->name);
    }
    EXPECT_EQ(found, wanted) << path;
  };
  // Levels of one weapon share a template: merge row 111102 loads UIWeapon/1111.
  for (const auto& row : AllTabs().TbWeaponMerge.DataList)
    expectShape(Format("UIWeapon/{0}", row.ID / 100), row.Shape);
  for (int id = 1; id <= 8; ++id) expectShape(Format("UIGrid/Grid-{0}", id - 1), id);
}

// A picture is stretched over its piece, so one drawn for another footprint would be squashed.
TEST_F(Arranging, EveryPictureHasTheSizeOfItsPiece) {
  // The template is shared by a weapon's levels but each merge row has its own picture, so every
  // level's picture is held to the same size, within 2 units.
  for (const auto& row : AllTabs().TbWeaponMerge.DataList) {
    const engine::Json size = Assets().ReadJson(Format("Prefab/Equip/UIWeapon/{0}", row.ID / 100))["size"];
    const Vec2 drawn = Assets().Load<Sprite>(Format("WeaponAtlas/{0}", row.ID))->Size();
    EXPECT_NEAR(drawn.x, size[0].Float(), 2) << row.ID;
    EXPECT_NEAR(drawn.y, size[1].Float(), 2) << row.ID;
  }
}

}  // namespace
}  // namespace test
