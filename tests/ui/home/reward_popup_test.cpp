#include <limits>
#include <set>

#include "config/item_tables.h"
#include "config/language_tables.h"
#include "data/hubs/setting_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/game_test.h"
#include "shell/table_manager.h"
#include "ui/framework/item_cell.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/ui_manager.h"
#include "ui/home/rewards/box_gacha_view.h"
#include "ui/home/rewards/fly_item.h"
#include "ui/home/rewards/fly_manager.h"
#include "ui/home/rewards/get_reward_view.h"
#include "ui/home/shop/box_anim_view.h"

namespace test {
namespace {

using namespace tarnwick;

constexpr int kGunParts = 2001;
constexpr int kCarShards = 3002;
constexpr int kGunKinds = 12;
constexpr int kOthers[] = {ItemID::Coin, ItemID::Diamond, kCarShards, kCarShards + 1, kCarShards + 2};

class RewardPopupTest : public GameTest {
 public:
  RewardPopupTest() {
    BootGame();
    UserHub::Ins().SetCoinNum(0);
  }

  template <class T = BoxGachaViewController>
  void Offer(const ItemCounts& items) {
    UIManager::Ins().Show<T>({items, RewardHelp{Action::Unowned([this] { ++actions; })}});
    Step();
  }

  static int Coins() { return UserHub::Ins().GetCoinNum(); }

  static std::vector<Handle<FlyItem>> Flying() {
    auto icons = UIManager::Ins().GetUIParent(WindowLayer::GUIDE)->GetAllInChildren<FlyItem>();
    std::erase_if(icons, [](Handle<FlyItem> icon) { return !icon->Host().IsActive(); });
    return icons;
  }

  int actions = 0;
};

// Rows hold four from the left, a short last row too; a well lies under every cell, and beyond the cells only
// the first row's empty places show, faint.
TEST_F(RewardPopupTest, FillsRowsOfFourOverTheirWellsEvenWhilePaused) {
  Time::SetScale(0);
  for (const auto& [count, lastPlace] :
       {std::pair{1, Vec2(-291, 426.5)}, {6, Vec2(-97, 195.5)}, {9, Vec2(-291, -35.5)}}) {
    UIManager::Ins().ClearAllWindow();
    ItemCounts items;
    for (int i = 0; i < count; ++i) items[kGunParts + i] = 1;
    Offer(items);
    RunFor(1);
    const auto cells = At("BoxGachaView/Board/Content")->Children();
    ASSERT_EQ(cells.size(), static_cast<size_t>(count));
    EXPECT_EQ(cells.back()->AnchoredPosition(), lastPlace) << count;
    std::vector<ObjectHandle> wells;
    for (const auto& row : At("BoxGachaView/Board/Panel")->Children()) {
      if (row->name != "Row" || !row->IsActive()) continue;
      for (const auto& slot : row->Children())
        if (slot->IsActive()) wells.push_back(slot);
    }
    ASSERT_EQ(wells.size(), static_cast<size_t>(std::max(count, 4))) << count;
    for (int i = 0; i < count; ++i) {
      EXPECT_NEAR(wells[i]->Position().x, cells[i]->Position().x, 0.01) << count;
      EXPECT_EQ(wells[i]->Get<Image>()->color.a, 1) << count;
    }
    for (size_t i = count; i < wells.size(); ++i) {
      EXPECT_NEAR(wells[i]->Position().y, wells[0]->Position().y, 0.01) << count;
      EXPECT_LT(wells[i]->Get<Image>()->color.a, 0.6f) << count;
    }
  }
  EXPECT_EQ(At("BoxGachaView/Board/Content")->Children()[3]->AnchoredPosition(), Vec2(291, 426.5));
  EXPECT_NEAR(At("BoxGachaView/Board/Panel")->Size().y, 885.5, 1);
}

// A tablet's width lets the grid and its panel grow, the cells keeping their places within it, as far as the
// panel stays clear of the Get button and its ribbon well below the screen's top, so five rows leave it as it
// is; so does a phone.
TEST_F(RewardPopupTest, GrowsIntoATabletsWidthButStaysClearOfGet) {
  constexpr float kRibbonRoom = 20;
  const struct {
    Vec2 screen;
    int count;
    bool grows;
  } cases[] = {
      {{540, 960}, 4, false}, {{768, 1024}, 4, true}, {{768, 1024}, 9, true}, {{768, 1024}, 17, false}};
  for (const auto& [screen, count, grows] : cases) {
    SCOPED_TRACE(std::to_string(count) + " on " + std::to_string(screen.x));
    App().screenSize = screen;
    UIManager::Ins().ClearAllWindow();
    ItemCounts items;
    for (int i = 0; i < count; ++i) items[i < kGunKinds ? kGunParts + i : kOthers[i - kGunKinds]] = 1;
    Offer(items);
    RunFor(1);
    const float scale = At("BoxGachaView/Board")->LocalScale().x;
    EXPECT_EQ(scale > 1.01f, grows) << scale;
    const auto cells = At("BoxGachaView/Board/Content")->Children();
    ASSERT_EQ(cells.size(), static_cast<size_t>(count));
    const int last = count - 1, column = last % 4, row = last / 4;
    EXPECT_EQ(cells[last]->AnchoredPosition(),
              Vec2(-291 + 194 * column, 426.5f - 231 * static_cast<float>(row)));
    const Rect panel = ScreenRectOf(*At("BoxGachaView/Board/Panel"));
    const Rect get = ScreenRectOf(*At("BoxGachaView/GetBtn"));
    EXPECT_GT(panel.min.y, get.max.y);
    EXPECT_LT(panel.max.y, screen.y);
    EXPECT_LT(ScreenRectOf(*At("BoxGachaView/Board/Panel/Title")).max.y, screen.y - kRibbonRoom);
    EXPECT_GE(panel.min.x, 0);
    EXPECT_LE(panel.max.x, screen.x);
  }
}

// The box opening's panel keeps its ribbon on the screen and grows downwards into a tablet's width: fully
// with one or two rows, less with three, hardly at all with four, which reach down to the opened box. Its
// cells keep their places in it, and it stays clear of the box's lid, and the box of Get, on a phone too,
// with the box's light turning behind the panel rather than across its last row of names.
TEST_F(RewardPopupTest, TheBoxOpeningGrowsIntoATabletsWidthButStaysClearOfTheBox) {
  const struct {
    Vec2 screen;
    int count;
    float least, most;
  } cases[] = {
      {{540, 960}, 6, 1, 1},        {{540, 960}, 16, 1, 1},         {{768, 1024}, 3, 1.3f, 1.3f},
      {{768, 1024}, 6, 1.3f, 1.3f}, {{768, 1024}, 11, 1.1f, 1.29f}, {{768, 1024}, 16, 1, 1.05f},
  };
  for (const auto& [screen, count, least, most] : cases) {
    SCOPED_TRACE(std::to_string(count) + " on " + std::to_string(screen.x) + "x" + std::to_string(screen.y));
    App().screenSize = screen;
    UIManager::Ins().ClearAllWindow();
    ItemCounts items;
    for (int i = 0; i < count; ++i) items[i < kGunKinds ? kGunParts + i : kOthers[i - kGunKinds]] = 1;
    UIManager::Ins().Show<BoxAnimViewController>({items, ShopType::BigBox, RewardHelp{}});
    RunFor(1.5f);
    const float scale = At("BoxAnimView/Board")->LocalScale().x;
    EXPECT_GE(scale, least - 0.01f);
    EXPECT_LE(scale, most + 0.01f);
    const auto cells = At("BoxAnimView/Board/Content")->Children();
    ASSERT_EQ(cells.size(), static_cast<size_t>(count));
    const int last = count - 1, column = last % 4, row = last / 4;
    EXPECT_EQ(cells[last]->AnchoredPosition(),
              Vec2(-291 + 194 * column, 586.5f - 231 * static_cast<float>(row)));
    const Rect panel = ScreenRectOf(*At("BoxAnimView/Board/Panel"));
    const Rect ribbon = ScreenRectOf(*At("BoxAnimView/Board/Panel/Title"));
    EXPECT_LT(ribbon.max.y, screen.y);
    EXPECT_GE(panel.min.x, 0);
    EXPECT_LE(panel.max.x, screen.x);
    const Rect box = ScreenRectOf(*At("BoxAnimView/BoxRoom"));
    EXPECT_GT(panel.min.y, box.max.y);
    EXPECT_GT(box.min.y, ScreenRectOf(*At("BoxAnimView/GetBtn")).max.y);
    EXPECT_LT(At("BoxAnimView/Hoard")->SiblingIndex(), At("BoxAnimView/Board")->SiblingIndex());
  }
}

// Where the object's rectangle, or a rectangle in its space, lies in the space of another.
Rect InSpaceOf(const SceneObject& space, const SceneObject& object, const Rect& local) {
  const Vec2 a = space.ToLocal(object.ToWorld(local.min));
  const Vec2 b = space.ToLocal(object.ToWorld(local.max));
  return {glm::min(a, b), glm::max(a, b)};
}

Rect InkOf(Text& text) {
  Rect ink{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Rect& letter : text.Layout().InkBoxes())
    ink = {glm::min(ink.min, letter.min), glm::max(ink.max, letter.max)};
  return ink;
}

// Any item's name, in each language that the game shows, is set at full size in at most two lines inside its
// plate, with clear room on every side: a name in Chinese or Korean wraps rather than fill its plate, and
// only an English word too long for that comes closer to the ends. Two lines of Chinese or Korean, taller
// than Latin letters, keep clear of the plate's upper and lower edges too.
TEST_F(RewardPopupTest, EveryNameKeepsAMarginInsideItsPlate) {
  Offer({{ItemID::Coin, 1}});
  RunFor(1);
  const auto cell = At("BoxGachaView/Board/Content")->Children().front()->Get<ItemCell>();
  const SceneObject& plate = *cell->Host().Require("Name");
  const auto text = plate.Require<Text>("Text");
  const Rect edges = plate.LocalRect();
  int names = 0;
  const struct {
    const char* language;
    float beside, aboveAndBelow;
  } languages[] = {
      {"English", 8, 5}, {"ChineseSimplified", 20, 6}, {"ChineseTraditional", 20, 6}, {"Korean", 20, 6}};
  for (const auto& [language, beside, aboveAndBelow] : languages) {
    SettingHub::Ins().ChangeLanguage(language);
    for (const auto& item : AllTabs().TbItem.DataList) {
      if (!AllTabs().TbLanguage.GetOrDefault(item.Name)) continue;
      cell->Init(item.ID, 1, false, 1);
      const std::string& name = text->GetText();
      const TextLayout& layout = text->Layout();
      EXPECT_LE(layout.LineCount(), 2) << name;
      EXPECT_FALSE(layout.Overflows()) << name;
      EXPECT_EQ(layout.FontSize(), text->Style().size) << name;
      const Rect ink = InSpaceOf(plate, text->Host(), InkOf(*text));
      EXPECT_GE(ink.min.x - edges.min.x, beside) << name;
      EXPECT_GE(edges.max.x - ink.max.x, beside) << name;
      EXPECT_GE(ink.min.y - edges.min.y, aboveAndBelow) << name;
      EXPECT_GE(edges.max.y - ink.max.y, aboveAndBelow) << name;
      ++names;
    }
  }
  EXPECT_GT(names, 100);
}

// Names of one line and of two stand on plates of one size in a row, each in the middle of its own, and
// neighbouring plates keep apart, as they keep clear of the row below.
TEST_F(RewardPopupTest, ThePlatesOfARowLineUp) {
  constexpr int kReserveDrum = 2012;
  constexpr int kMoonHopper = 3005;
  constexpr float kClearOfTheRowBelow = 4;
  Offer({{ItemID::Coin, 1}, {kReserveDrum, 1}, {kGunParts, 1}, {kMoonHopper, 1}, {kGunParts + 1, 1}});
  RunFor(1);
  const SceneObject& content = *At("BoxGachaView/Board/Content");
  auto cells = content.Children();
  ASSERT_EQ(cells.size(), 5u);
  const Rect below = InSpaceOf(content, *cells.back(), cells.back()->LocalRect());
  cells.pop_back();
  std::vector<Rect> plates;
  std::set<int> lineCounts;
  for (const auto& cell : cells) {
    const SceneObject& plate = *cell->Require("Name");
    const auto text = plate.Require<Text>("Text");
    plates.push_back(InSpaceOf(content, plate, plate.LocalRect()));
    lineCounts.insert(text->Layout().LineCount());
    const Rect ink = InSpaceOf(content, text->Host(), InkOf(*text));
    EXPECT_NEAR(ink.Center().x, plates.back().Center().x, 3) << text->GetText();
    EXPECT_NEAR(ink.Center().y, plates.back().Center().y, 4) << text->GetText();
    EXPECT_GE(plates.back().min.y - below.max.y, kClearOfTheRowBelow) << text->GetText();
  }
  EXPECT_EQ(lineCounts, (std::set<int>{1, 2}));
  for (size_t i = 1; i < plates.size(); ++i) {
    EXPECT_NEAR(plates[i].min.y, plates[0].min.y, 0.01);
    EXPECT_NEAR(plates[i].max.y, plates[0].max.y, 0.01);
    EXPECT_GE(plates[i].min.x - plates[i - 1].max.x, 16);
  }
}

TEST_F(RewardPopupTest, GrantsWhatAGiftBoxShowed) {
  Offer({{ItemID::RandomGreenFrag, 6}});
  int total = 0;
  ItemCounts shown;
  for (const auto& cell : At("BoxGachaView")->GetAllInChildren<ItemCell>())
    shown[cell->ItemID] = cell->ItemNum;
  Tap("BoxGachaView/GetBtn");
  for (const auto& [id, count] : shown) {
    EXPECT_EQ(UserHub::Ins().GetItemNum(id), count);
    total += count;
  }
  EXPECT_EQ(total, 6);
  EXPECT_FALSE(shown.contains(ItemID::RandomGreenFrag));
}

TEST_F(RewardPopupTest, NothingOfAnOpeningIsGrantedOrRunTwice) {
  Offer({{ItemID::Coin, 10}});
  const auto get = At("BoxGachaView/GetBtn")->Get<QbButton>();
  get->Invoke();
  get->Invoke();
  UIManager::Ins().Show<BoxGachaViewController>({ItemCounts{{ItemID::Coin, 1}}});
  EXPECT_EQ(At("BoxGachaView")->GetAllInChildren<ItemCell>().size(), 1u);
  get->Invoke();
  Offer({});
  EXPECT_FALSE(UIManager::Ins().GetWindow<BoxGachaViewController>());
  EXPECT_EQ(Coins(), 11);
  EXPECT_EQ(actions, 1);
}

TEST_F(RewardPopupTest, DoubleHandsTwiceTheItemsAndTheActionOn) {
  UserHub::Ins().AddAdCoupon(1);
  Offer<GetRewardViewController>({{ItemID::Coin, 10}});
  Tap("GetRewardView/DoubleGetBtn");
  RunFor(1.5f);
  EXPECT_EQ(Coins() + actions, 0);
  Tap("BoxGachaView/GetBtn");
  EXPECT_EQ(Coins(), 20);
  EXPECT_EQ(actions, 1);
}

// Get is live while the cells still have no size.
TEST_F(RewardPopupTest, IconsOfAnEarlyGetFlyFromTheCellsToTheirTargets) {
  Offer({{ItemID::Coin, 500}, {ItemID::AdCoupon, 1}, {kGunParts, 5}, {kCarShards, 1}});
  At("BoxGachaView/GetBtn")->Get<QbButton>()->Invoke();
  const auto icons = Flying();
  ASSERT_EQ(icons.size(), 7u + 3 + 1);
  for (const auto& icon : icons) EXPECT_NEAR(glm::distance(icon->Host().LocalPosition(), Vec2(0, 300)), 0, 1);
  RunFor(1);
  EXPECT_TRUE(Flying().empty());
  for (const auto& [index, target] : {std::pair{0, "UpInfo/Currency/Coin/Icon"},
                                      {7, "DownInfo/Menu/Equip"},
                                      {10, "DownInfo/Menu/Garage"}}) {
    EXPECT_NEAR(
        glm::distance(icons[index]->Host().Position(), At("MainView/SafeArea")->Require(target)->Position()),
        0, 0.01);
  }

  UIManager::Ins().ClearAllWindow();
  Offer({{ItemID::Coin, 500}});
  Tap("BoxGachaView/GetBtn");
  EXPECT_EQ(Coins(), 1000);
  EXPECT_TRUE(Flying().empty());
}

// Each icon's burst draws a point in space, as the rest of a seeded run expects, though only two of its
// numbers show.
TEST_F(RewardPopupTest, EachBurstDrawsThreeNumbers) {
  engine::Random::Seed(7);
  const Vec2 burst = FlyManager::GenerateRandomVector(100);
  const float next = engine::Random::Value();
  engine::Random::Seed(7);
  EXPECT_EQ(burst.x, engine::Random::Range(-100.f, 100.f));
  EXPECT_EQ(burst.y, engine::Random::Range(-100.f, 100.f));
  engine::Random::Range(-100.f, 100.f);
  EXPECT_EQ(next, engine::Random::Value());
}

}  // namespace
}  // namespace test
