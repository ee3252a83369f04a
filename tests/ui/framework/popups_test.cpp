/*
 * Boots the game for each test and drives the prompt and the item info popup through the UI
 * manager, as a player would. Taps and texts are addressed by scene path, so renaming a node
 * breaks the tests. Jumps sent by the prompt are gathered from the event bus.
 */
#include "engine/audio/audio_system.h"
#include "engine/core/event_bus.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/messages/user_event_define.h"
#include "shell/game_test.h"
#include "ui/framework/item_cell.h"
#include "ui/framework/popups/item_info_view.h"
#include "ui/framework/popups/prompt_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

class Popups : public test::GameTest {
 protected:
  Popups() { BootGame(); }
};

TEST_F(Popups, ThePromptLeadsToTheEquipmentOnlyWithoutAValue) {
  std::vector<FuncType> jumps;
  EventGroup events;
  // Listens before the first prompt opens, so a jump sent by any of the three showings would be
  // recorded.
  events.Listen<UserEventDefine::SkipView>(
      this, [&](const UserEventDefine::SkipView& jump) { jumps.push_back(jump.FuncType); });
  UIManager::Ins().Show<PromptViewController>({2078, 4});
  EXPECT_EQ(TextAt("PromptView/SafeArea/Text"), "Clear chapter 4 to unlock");
  EXPECT_FALSE(At("PromptView/SafeArea/RightBtn")->IsActive());
  UIManager::Ins().HideWindow<PromptViewController>();

  for (const std::string button : {"LeftBtn", "RightBtn"}) {
    UIManager::Ins().Show<PromptViewController>({2088});
    RunFor(0.5f);
    Tap("PromptView/SafeArea/" + button);
    EXPECT_EQ(Audio().CountPlaying("Audio/Click"), 1);
    EXPECT_FALSE(UIManager::Ins().GetWindow<PromptViewController>());
  }
  // Two taps but one jump: one of the buttons closes the prompt without sending the event.
  EXPECT_THAT(jumps, testing::ElementsAre(FuncType::Equip));
}

TEST_F(Popups, AnItemCellShowsItsItemAndDescribesItWhenTapped) {
  constexpr int kPart = 2001;
  const auto prefab = Assets().Load<Template>(ItemCell::kTemplate);
  const ObjectHandle root = prefab->Instantiate(UIManager::Ins().GetUIParent(WindowLayer::GUIDE));
  const Handle<ItemCell> cell = root->Get<ItemCell>();
  cell->Init(ItemID::Coin, 0, true, 0.5f);
  for (const char* hidden : {"Name", "BG/Number", "BG/Item"}) EXPECT_FALSE(root->Require(hidden)->IsActive());
  EXPECT_EQ(root->Require<Image>("BG/Currency")->GetSprite()->name, "Item_gold");

  // The same cell is initialised again, so Init must also undo what the coin left visible.
  cell->Init(kPart, 25, false, 1);
  EXPECT_FALSE(root->Require("BG/Currency")->IsActive());
  EXPECT_EQ(cell->GetBGByEquipQuality(7)->name, "bg_kaung_1");
  Tap(*root);
  // The count given to the tapped cell, 25, reaches the popup's own cell.
  EXPECT_EQ(TextAt("ItemInfoView/SafeArea/BG/ItemCell/BG/Number"), "x25");
  EXPECT_EQ(At("ItemInfoView")->GetInChildren<ItemCell>()->ItemID, kPart);
}

}  // namespace
}  // namespace tarnwick
