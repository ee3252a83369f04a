#include "ui/home/rewards/reward_popup.h"

#include <utility>

#include "data/hubs/user_hub.h"
#include "data/saturate.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "framework/extensions/scene_object_extension.h"
#include "ui/framework/item_cell.h"
#include "ui/framework/qb_button.h"
#include "ui/home/rewards/reward_flights.h"

namespace tarnwick {
namespace {

constexpr int kGetText = 2042;
constexpr int kColumns = 4;
constexpr Vec2 kSource{0, 300};
constexpr float kFlyInDelay = 0.3f;
constexpr float kFlyInSeconds = 0.4f;
constexpr float kEmptyWellAlpha = 0.45f;

ItemCounts OpenGifts(const ItemCounts& items) {
  ItemCounts opened;
  for (const auto& [id, count] : items) {
    for (const auto& [innerId, innerCount] : UserHub::Ins().ClassifyItem(id, count)) {
      opened[innerId] = SaturatingAdd(opened[innerId], innerCount);
    }
  }
  return opened;
}

}  // namespace

Vec2 RewardPopup::GridOffset(int index) const {
  const int column = index % kColumns;
  const int row = index / kColumns;
  return {static_cast<float>(_posXInterval * column), static_cast<float>(-_posYInterval * row)};
}

void RewardPopup::OnInit() {
  content = Require("Board/Content");
  itemCell = LoadAsset<Template>(ItemCell::kTemplate);
  getBtn = BindButton("GetBtn", {this, &RewardPopup::Get});
  getBtn->SetBtnLanguage(kGetText);
}

void RewardPopup::OnEnable(const WindowArgs& args) {
  if (args.Count() == 0) return;
  const auto& items = args.Get<ItemCounts>(0);
  const auto* help = args.Find<RewardHelp>(1);
  m_ItemDic = OpenGifts(items);
  rewardHelp = help && !items.empty() ? *help : RewardHelp{};
  if (items.empty()) return CloseSelf();
  ClearCells();
  ShowItems(kSource);
}

// Cells of the last opening that never arrived are not below the content, hence the list.
void RewardPopup::ClearCells() {
  for (const ObjectHandle cell : std::exchange(ItemList, {})) cell->Destroy();
}

void RewardPopup::ShowItems(Vec2 source) {
  const int total = static_cast<int>(m_ItemDic.size());
  int index = 0;
  for (const auto& [id, count] : m_ItemDic) {
    AddCell(id, count, source, _startPos + GridOffset(index));
    ++index;
  }
  ShowSlots(total);
  OnItemsShown();
}

// A well lies under each place that a cell flies to, and the panel is as tall as the rows that it shows.
// The first row always shows its four places, the empty ones faint, so that a prize or two that sit at its
// left read as the start of a row rather than as lost in the panel.
void RewardPopup::ShowSlots(int count) {
  int first = 0;
  for (const ObjectHandle row : Require("Board/Panel")->Children()) {
    if (row->name != "Row") continue;
    row->SetActive(first == 0 || first < count);
    int index = first;
    for (const ObjectHandle slot : row->Children()) {
      const bool filled = index < count;
      slot->SetActive(filled || first == 0);
      slot->Get<Image>()->color.a = filled ? 1 : kEmptyWellAlpha;
      slot->SetAnchoredPosition({_startPos.x + GridOffset(index).x, 0});
      ++index;
    }
    first += kColumns;
  }
}

void RewardPopup::AddCell(int id, int count, Vec2 source, Vec2 place) {
  const ObjectHandle cell = SceneObject_Extension::Instantiate(itemCell, Board());
  ItemList.push_back(cell);
  cell->Get<ItemCell>()->Init(id, count, false, 1);
  cell->SetAnchoredPosition(source);
  cell->SetLocalScale(0);
  TweenScale(cell, 1, kFlyInSeconds).Delay(kFlyInDelay).Unscaled();
  TweenAnchoredPosition(cell, place, kFlyInSeconds)
      .Delay(kFlyInDelay)
      .Unscaled()
      .OnComplete({this, [this, cell] {
                     cell->SetParent(content, Keep::LocalPose);
                     OnCellArrived();
                   }});
}

ObjectHandle RewardPopup::Board() const { return content->Parent(); }

void RewardPopup::Get() {
  GrantAndFly(std::exchange(m_ItemDic, {}), ItemList);
  Guarded(std::exchange(rewardHelp, {}).action);
  CloseSelf();
}

}  // namespace tarnwick
