/*
 * Fills a cell from an item's table row and lets a click open the item's details. Init stores the
 * id and count that GetItem and OnClick use later, so it has to come first. ShowRewardCells builds
 * a whole row of such cells, without names, from a list of rewards.
 */
#include "ui/framework/item_cell.h"

#include "config/item_tables.h"
#include "engine/scene/template.h"
#include "engine/text/text_layout.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "framework/log.h"
#include "shell/table_manager.h"
#include "ui/framework/popups/item_info_view.h"
#include "ui/framework/rich_text.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

constexpr const char* kAtlas = "ItemIcon";
constexpr int kPlainestFrame = 1;
constexpr int kRichestFrame = 5;
// The clear room on either side of a name inside its plate, and the least that a word too long for that
// keeps.
constexpr float kNameMargin = 20;
constexpr float kLeastNameMargin = 8;
constexpr int kNameLines = 2;

void ShowIcon(Handle<Image> image, SpritePtr icon, bool shown) {
  // Both images get the sprite but only one is shown, so a cell filled again with the other kind
  // of item switches over cleanly.
  image->SetSprite(std::move(icon));
  image->Host().SetActive(shown);
}

bool NameFits(const Text& name, float width) {
  // Measured at the name's present height, so the name has to fit that height as well as the two
  // lines.
  const TextLayout layout(name.GetText(), name.Style(), Rect{{0, 0}, {width, name.Host().Size().y}});
  return layout.LineCount() <= kNameLines && !layout.Overflows();
}

// A name that two lines hold with its margin is set that narrow, which wraps a long one; a longer word takes
// nearly the plate's width.
void FitName(Handle<RichText> name) {
  const float plate = name->Host().Parent()->Size().x;
  const float withMargin = plate - 2 * kNameMargin;
  // On a plate 160 wide the name gets 160 - 40 = 120 if it fits there, and otherwise 160 - 16 =
  // 144.
  const float width = NameFits(*name, withMargin) ? withMargin : plate - 2 * kLeastNameMargin;
  name->Host().SetSizeDelta({width, name->Host().Size().y});
}

}  // namespace

REGISTER_COMPONENT(ItemCell);

void ItemCell::Init(int itemID, int number, bool isRaw, float ratio) {
  ItemID = itemID;
  ItemNum = number;
  const cfg::item::Item* row = AllTabs().TbItem.GetOrDefault(itemID);
  // An unknown id leaves the look as it was, though GetItem and OnClick already use the new id and
  // count.
  if (!row) return;

  const auto name = Require<RichText>("Name/Text");
  SetLanguage(name, row->Name);
  // Needs the text set above, since it measures it. A raw cell hides its name and can skip this.
  if (!isRaw) FitName(name);
  Require("Name")->SetActive(!isRaw);
  Require<Image>("BG")->SetSprite(GetBGByEquipQuality(row->Quality));
  const SpritePtr icon = LoadSprite(kAtlas, row->Icon);
  const bool isCurrency = row->ItemType == static_cast<int>(ItemType::Currency);
  ShowIcon(Require<Image>("BG/Item"), icon, !isCurrency);
  ShowIcon(Require<Image>("BG/Currency"), icon, isCurrency);
  Require<RichText>("BG/Number/Text")->SetText("x" + std::to_string(number));
  // A count of 0 or less hides the badge.
  Require("BG/Number")->SetActive(number > 0);

  const Vec2 size(CurrencyWidth, CurrencyHeight);
  Host().SetLocalScale(ratio);
  Host().SetSizeDelta(size * ratio);
  // BG keeps the full size in the cell's own units and the cell's scale shrinks it: at a ratio of
  // 0.5 it is drawn at half size, which matches the halved size given to the cell.
  Require("BG")->SetSizeDelta(size);
}

ItemCounts ItemCell::GetItem() const {
  ItemCounts item;
  item[ItemID] = ItemNum;
  return item;
}

SpritePtr ItemCell::GetBGByEquipQuality(int itemQuality) {
  // Frames exist for 1 to 5; a quality of 0 or 7 is logged and gets frame 1.
  const bool hasFrame = itemQuality >= kPlainestFrame && itemQuality <= kRichestFrame;
  if (!hasFrame) Log::Warning("无法找到品质{0}对应的图片，请检查", itemQuality);
  return LoadSprite(kAtlas, "bg_kaung_" + std::to_string(hasFrame ? itemQuality : kPlainestFrame));
}

void ItemCell::OnClick() {
  UIManager::Ins().Show<ItemInfoViewController>({ItemID, ItemNum});
  // The override replaces the base's click sound, so it is called for here.
  BaseCell::OnClick();
}

void ShowRewardCells(ResourceUser& user, ObjectHandle row, const RewardList& rewards, float ratio) {
  // Loaded through `user`, which therefore holds the template, not the cells.
  const TemplatePtr cell = user.LoadAsset<Template>(ItemCell::kTemplate);
  // Empties the row first, so that a repeated call replaces the rewards instead of adding to them.
  SceneObject_Extension::ClearAllChild(row);
  for (const auto& reward : rewards)
    SceneObject_Extension::Instantiate(cell, row)->Get<ItemCell>()->Init(reward.Id, reward.Num, true, ratio);
}

}  // namespace tarnwick
