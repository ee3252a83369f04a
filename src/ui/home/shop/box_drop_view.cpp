/*
 * Shows the drops of both shop boxes for one box level at a time. OnInit takes the player's level
 * from the shop hub, and the page buttons move infoShowLevel, after which GenerateDropCell
 * rebuilds both lists from the tables. The cells are thrown away and made anew for each page.
 */
#include "ui/home/shop/box_drop_view.h"

#include "config/quality.h"
#include "data/hubs/shop_hub.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "shell/table_manager.h"
#include "ui/framework/rich_text.h"
#include "ui/home/progress_text.h"

namespace tarnwick {
namespace {

const char* FragmentSprite(int quality) {
  switch (static_cast<cfg::item::EQuality>(quality)) {
    case cfg::item::EQuality::GREEN: return "bg_suipian_lvse";
    case cfg::item::EQuality::BLUE: return "bg_suipian_lanse";
    case cfg::item::EQuality::PURPLE: return "bg_suipian_zise";
    // ShowDrops hides the icon for any other quality.
    default: return nullptr;
  }
}

}  // namespace

REGISTER_WINDOW(BoxDropViewController);

void BoxDropView::OnInit() {
  boxDropInfoShow = Require("SafeArea/BoxInfoShow");
  dropCell = LoadAsset<Template>("Prefab/UI/Cell/DropCell");
  BindClose("BG");
  BindClose("SafeArea/BoxInfoShow/BG/Title/CloseBtn");
  BindButton("SafeArea/BoxInfoShow/BG/PageCtrl/Left", {this, [this] { CtrlDropShow(false); }});
  BindButton("SafeArea/BoxInfoShow/BG/PageCtrl/Right", {this, [this] { CtrlDropShow(true); }});
  infoShowLevel = ShopHub::Ins().GetBoxLevel();
  GenerateDropCell();
}

void BoxDropView::CtrlDropShow(bool isRight) {
  const int levels = static_cast<int>(AllTabs().TbGachaUp.DataList.size());
  // Capped at the row count first and raised to 1 last, so 1 holds even for an empty table. With
  // 10 levels, Right on page 10 gives min(11, 10) = 10, and Left on page 1 gives max(0, 1) = 1.
  // The count serves as the highest level, so the levels must run from 1 without gaps.
  infoShowLevel = std::max(std::min(infoShowLevel + (isRight ? 1 : -1), levels), 1);
  GenerateDropCell();
}

void BoxDropView::GenerateDropCell() {
  boxDropInfoShow->Require<RichText>("BG/PageCtrl/LevelText")->SetText(LevelText(infoShowLevel));
  ShowDrops(ShopType::BigBox, boxDropInfoShow->Require("BG/Content/BigBox/Drop"));
  ShowDrops(ShopType::SuperBox, boxDropInfoShow->Require("BG/Content/SuperBox/Drop"));
}

void BoxDropView::ShowDrops(ShopType boxType, ObjectHandle container) {
  // Cleared before the lookup, so a level without a row shows an empty list, not the drops of the
  // page before.
  SceneObject_Extension::ClearAllChild(container);
  // The row that a purchase at this level opens: another of the same kind and level is never drawn from.
  const auto* box = ShopHub::FindBox(boxType, infoShowLevel);
  if (!box) return;
  for (const auto& drop : box->Gachachance) {
    const ObjectHandle cell = SceneObject_Extension::Instantiate(dropCell, container);
    const char* sprite = FragmentSprite(drop.Quality);
    cell->Require("Icon")->SetActive(sprite != nullptr);
    if (sprite) cell->Require<Image>("Icon")->SetSprite(LoadSprite("CommonAtlas", sprite));
    cell->Require<RichText>("Num")->SetText(Format("X{0}", drop.Num));
  }
}

}  // namespace tarnwick
