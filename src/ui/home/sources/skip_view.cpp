/*
 * Fills the popup that tells where an item comes from. OnEnable looks the item up by the id in its
 * first argument, then writes the prompt and builds one SkipCell for each way to obtain it. A
 * car's fragment can also get a panel that compares the number held with the number needed. OnInit
 * has to load the cell template before ShowMethods can copy it.
 */
#include "ui/home/sources/skip_view.h"

#include "data/hubs/garage_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/scene/template.h"
#include "framework/extensions/scene_object_extension.h"
#include "shell/color_config.h"
#include "shell/table_manager.h"
#include "ui/framework/item_cell.h"
#include "ui/framework/rich_text.h"
#include "ui/home/progress_text.h"
#include "ui/home/sources/skip_cell.h"

namespace tarnwick {

REGISTER_WINDOW(SkipViewController);

namespace {

constexpr int kWhereToFindText = 40091;

// Empty for a quality that has no colour.
std::string_view ColorOf(cfg::item::EQuality quality) {
  switch (quality) {
    case cfg::item::GREEN: return ColorConfig::GreenColorHex;
    case cfg::item::BLUE: return ColorConfig::BlueColorHex;
    case cfg::item::PURPLE: return ColorConfig::PurpleColorHex;
    case cfg::item::ORANGE: return ColorConfig::OrangeColorHex;
    default: return {};
  }
}

}  // namespace

void SkipView::OnInit() {
  BindClose("Mask");
  BindClose("SafeArea/Panel/CloseBtn");
  m_SkipCell = LoadAsset<Template>("Prefab/UI/Cell/SkipCell");
}

void SkipView::OnEnable(const WindowArgs& args) {
  if (args.Count() == 0) return;
  // An id that the table lacks ends the opening here, before any part of the popup is filled.
  const auto* row = FindRow(AllTabs().TbItem, args.Get<int>(0));
  if (!row) return;
  const auto& item = *row;
  ShowPrompt(item);
  ShowMethods(item);
  // The second argument is optional and counts as false. Even with `true`, an item without any way
  // to obtain it gets no panel.
  const bool showsCar = !item.ObtainingMethod.empty() && args.GetOr(1, false);
  Require("SafeArea/CarItem")->SetActive(showsCar);
  if (showsCar) FillCarPanel(item);
}

void SkipView::ShowPrompt(const cfg::item::Item& item) {
  const std::string_view color = ColorOf(item.Quality);
  // Without a colour the prompt is not written at all, rather than written uncoloured.
  if (color.empty()) return;
  SetLanguage(Require<RichText>("SafeArea/Prompt"), kWhereToFindText,
              Format(ColorConfig::ColorFormat, color, DisplayText(item.Name)));
}

void SkipView::ShowMethods(const cfg::item::Item& item) {
  const ObjectHandle list = Require("SafeArea/Panel/SkipScroll/Viewport/Content");
  // The rows of an earlier item must go first, or the new ones would be added below them.
  SceneObject_Extension::ClearAllChild(list);
  for (const auto& method : item.ObtainingMethod)
    SceneObject_Extension::Instantiate(m_SkipCell, list)->Get<SkipCell>()->Init({method});
}

void SkipView::FillCarPanel(const cfg::item::Item& item) {
  const int held = UserHub::Ins().GetItemNum(item.ID);
  Require<ItemCell>("SafeArea/CarItem/ItemCell")->Init(item.ID, held, true, 1);
  SetLanguage(Require<RichText>("SafeArea/CarItem/Name"), item.Name);

  auto& garage = GarageHub::Ins();
  const auto* car = garage.GetCarTbByItemID(item.ID);
  // An item that belongs to no car still shows its cell and name, but no progress.
  if (!car) return;
  const auto info = Require<RichText>("SafeArea/CarItem/Info");
  if (garage.IsLock(car->ID)) {
    info->SetText(car->Unlock.empty() ? "" : FragmentText(held, car->Unlock.front().Num));
  } else if (!garage.IsAdvanceMax(car->ID)) {
    // StarUp is indexed by the stars already reached, so a car with 2 stars reads entry 2, the
    // price of its third. The IsAdvanceMax test comes first because a car at the top has no next
    // star to look up.
    info->SetText(FragmentText(held, car->StarUp.at(garage.GetCarData(car->ID)->StarNum()).StarNeedNum));
  }
}

}  // namespace tarnwick
