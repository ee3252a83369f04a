/*
 * Fills the equipment tab from EquipHub's pack data and keeps it current through events.
 * RefrashEquip clears and rebuilds the slots, the reserve and the locked list, then lays them out
 * and hands the guide its cards. Swap mode is held in _pendingPiece: a SwapEquip message sets it,
 * SwapEquipOver clears it, and each rebuild in between reads it. The view makes the cards and
 * slots, while the controller decides what goes into them.
 */
#include "ui/home/equip/equip_view.h"

#include "data/hubs/equip_hub.h"
#include "engine/scene/template.h"
#include "engine/ui/layout_controller.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"
#include "framework/extensions/scene_object_extension.h"
#include "framework/log.h"
#include "framework/messages/game_guide_event_define.h"
#include "framework/messages/user_event_define.h"
#include "shell/table_manager.h"
#include "ui/battle/guide/game_guide_hub.h"
#include "ui/battle/guide/game_guide_util.h"
#include "ui/framework/rich_text.h"
#include "ui/home/equip/equip_cell.h"

namespace tarnwick {

REGISTER_WINDOW(EquipViewController);

namespace {

using SceneObject_Extension::ClearAllChild;
using SceneObject_Extension::Instantiate;

constexpr int kSlotCount = 8;
// Compared with the ids of the equipped pieces in FillSlots. While this piece is not equipped, the
// upgrade guide gets a null card.
constexpr int kUpgradeGuidePiece = 10001;
constexpr int kGuideStepOnCard = 2;

constexpr int kClearChapterText = 2071;
constexpr int kEquippedText = 2073;

constexpr const char* kScroll = "SafeArea/Middle/ShopScroll";

}  // namespace

void EquipView::OnInit() {
  EquipContent = Require("SafeArea/Up/EquipPack/Equip");
  equippedText = Require<RichText>("SafeArea/Up/EquipPack/Title/Text");
  const ObjectHandle lists = Require(kScroll)->Require("Viewport/Content");
  UnlockObj = lists->Require("Unlock");
  UnlockEquipContent = UnlockObj->Require("UnlockEquip");
  LockObj = lists->Require("Lock");
  LockEquipContent = LockObj->Require("LockEquip");
  equippedObj = lists->Require("Equiped");
  _cardTemplate = LoadAsset<Template>("Prefab/UI/Cell/EquipCell");
  EquipGrid = LoadAsset<Template>("Prefab/UI/Cell/EquipGrid");
  // Cancelling goes out as a SwapEquipOver message and comes back through OnSwapEquipOver, so the
  // tab leaves swap mode by the same path whoever ends it.
  BindButton("SafeArea/Middle/ShopScroll/Viewport/Content/Equiped/CancelBtn",
             {Ctrl<EquipViewController>().Get(), &EquipViewController::CancelSwapEquip});
}

Handle<EquipCell> EquipView::AddCard(ObjectHandle section, const std::shared_ptr<EquipData>& piece) {
  const auto card = Instantiate(_cardTemplate, section)->GetOrAdd<EquipCell>();
  card->Init(piece, false);
  return card;
}

// Draws the rest of the eight slots after the equipped cards. With 3 equipped and a capacity of 5,
// slots 4 and 5 are open and empty, and slots 6 to 8 keep their lock and name the chapter that
// opens them.
void EquipView::AddEmptySlots(int equipped, int capacity) {
  for (int slot = equipped + 1; slot <= capacity; ++slot)
    Instantiate(EquipGrid, EquipContent)->Require("Lock")->SetActive(false);
  for (int slot = capacity + 1; slot <= kSlotCount; ++slot) {
    const auto label = Instantiate(EquipGrid, EquipContent)->Require<RichText>("Lock/Text");
    // A slot without a row in the table stays locked and keeps the template's own text.
    if (const auto* place = FindRow(AllTabs().TbUnlockPlace, slot)) {
      SetLanguage(label, kClearChapterText, place->NeedChapter);
    }
  }
}

void EquipViewController::OnEnable(const WindowArgs&) {
  using Self = EquipViewController;
  m_EventGroup.Listen<EquipEventDefine::UpdateEquip>(this, &Self::OnUpdateEquip);
  m_EventGroup.Listen<EquipEventDefine::SwapEquip>(this, &Self::OnSwapEquip);
  m_EventGroup.Listen<EquipEventDefine::SwapEquipOver>(this, &Self::OnSwapEquipOver);
  m_EventGroup.Listen<GameGuideEventDefine::LoadGameGuide>(this, &Self::OnGuideChanged);
  m_EventGroup.Listen<UserEventDefine::CurrencyChanged>(this, &Self::RefreshCards);

  View()->Require(kScroll)->Require<Scrollbar>("Vertical")->SetValue(1);
  // Has to come before RefrashEquip: a piece left pending from an earlier visit would otherwise be
  // offered to the new cards.
  OnSwapEquipOver();
  OnGuideChanged();
  RefrashEquip();
}

// The fills come first because they destroy the old cards and give the new ones that the guide
// needs. Both guide fields are set before the messages go out, so a listener that reads them finds
// the new cards, or null where there is none.
void EquipViewController::RefrashEquip() {
  const ObjectHandle upgradeCard = FillSlots();
  const ObjectHandle newCard = FillReserve();
  FillLocked();
  RebuildLayout(*View()->Root());  // so that the new cards can be touched at once
  GameGuideUtil::Get().NewEquipCard = newCard;
  GameGuideUtil::Get().UpgradeCard = upgradeCard;
  GameGuideUtil::SendGameGuideEvent(GuideKey::NewEquip, kGuideStepOnCard, newCard);
  GameGuideUtil::SendGameGuideEvent(GuideKey::UpgradeEquip, kGuideStepOnCard, upgradeCard);
}

ObjectHandle EquipViewController::FillSlots() {
  auto& pack = EquipHub::Ins().EquipPackData();
  const int equipped = static_cast<int>(pack.EquipedDic().size());
  // The total is all eight slots, not the capacity: 3 pieces with 5 slots open read 3/8.
  SetLanguage(View()->equippedText, kEquippedText,
              Format("<color=#adef55>{0}/{1}</color>", equipped, kSlotCount));

  ClearAllChild(View()->EquipContent);
  ObjectHandle guideCard;
  for (const auto& [id, piece] : pack.EquipedDic()) {
    const auto card = View()->AddCard(View()->EquipContent, piece);
    // The cards are new after each rebuild, so a swap under way has to be offered to them again.
    if (_pendingPiece) card->OfferSwap(_pendingPiece);
    if (id == kUpgradeGuidePiece) guideCard = card->Host();
  }
  View()->AddEmptySlots(equipped, pack.EquipPackCapacity());
  return guideCard;
}

ObjectHandle EquipViewController::FillReserve() {
  const ObjectHandle section = View()->UnlockEquipContent;
  ClearAllChild(section);
  for (const auto& [id, piece] : EquipHub::Ins().EquipPackData().AllEquipDic()) {
    if (!piece->Equiped() && !piece->Lock()) View()->AddCard(section, piece);
  }
  // Counted after the fill, so it is the cards shown that matter, not the size of the dictionary.
  // The guide gets the first card in the dictionary's order.
  const bool isEmpty = section->ChildCount() == 0;
  View()->UnlockObj->Require("Empty")->SetActive(isEmpty);
  return isEmpty ? nullptr : section->Child(0);
}

void EquipViewController::FillLocked() {
  const ObjectHandle section = View()->LockEquipContent;
  ClearAllChild(section);
  for (const auto& [id, piece] : EquipHub::Ins().EquipPackData().LockDic()) {
    const auto* row = FindRow(AllTabs().TbWeapon, id);
    // Pieces without a row, or with Showbag 0, stay hidden. If no others are locked, the list
    // shows as empty.
    if (row && row->Showbag != 0) View()->AddCard(section, piece);
  }
  View()->LockObj->Require("Empty")->SetActive(section->ChildCount() == 0);
}

void EquipViewController::SetSwapEquipObj(bool isSwap) {
  View()->LockObj->SetActive(!isSwap);
  View()->UnlockObj->SetActive(!isSwap);
  View()->equippedObj->SetActive(isSwap);
}

void EquipViewController::OnUpdateEquip() {
  RefrashEquip();
  Log::Info("刷新装备");
}

void EquipViewController::RefreshCards() {
  for (const auto& card : View()->Root()->GetAllInChildren<EquipCell>()) card->Refresh();
}

// The piece is kept as a shared pointer, so it outlives the message and is there for any rebuild
// before the swap ends.
void EquipViewController::OnSwapEquip(const EquipEventDefine::SwapEquip& message) {
  _pendingPiece = message.EquipData;
  SetSwapEquipObj(true);
  View()->equippedObj->Require<EquipCell>("Equiped/EquipCell")->Init(_pendingPiece, true);
}

void EquipViewController::OnSwapEquipOver() {
  _pendingPiece.reset();
  SetSwapEquipObj(false);
}

void EquipViewController::OnGuideChanged() {
  // The list cannot be dragged while a guide shows, which keeps the card it points at in place.
  View()->Require<ScrollView>(kScroll)->vertical = !GameGuideHub::Ins().IsShowGuide();
}

}  // namespace tarnwick
