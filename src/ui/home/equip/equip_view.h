#pragma once

#include <memory>

#include "framework/messages/equip_event_define.h"
#include "ui/framework/base_controller.h"

namespace engine {
class Template;
}

namespace tarnwick {

class EquipCell;
class RichText;

// The equipment tab: the slots with what is equipped in them, then the pieces in reserve and those still
// locked. In swap mode a panel with the piece that is to move in takes the place of those two lists.
class EquipView : public BaseView {
 protected:
  void OnInit() override;

 private:
  friend class EquipViewController;

  Handle<EquipCell> AddCard(ObjectHandle section, const std::shared_ptr<EquipData>& piece);
  void AddEmptySlots(int equipped, int capacity);

  ObjectHandle EquipContent;
  ObjectHandle UnlockEquipContent;
  ObjectHandle LockEquipContent;
  AssetPtr<Template> _cardTemplate;
  AssetPtr<Template> EquipGrid;
  Handle<RichText> equippedText;
  ObjectHandle LockObj;
  ObjectHandle UnlockObj;
  ObjectHandle equippedObj;
};

// Rebuilds every card whenever the equipment changes, and keeps swap mode across that. A change of the wallet
// only shows the same cards again, so that a tap under way when power ticks up still lands on its card.
class EquipViewController : public WindowController<EquipView, WindowLayer::WINDOW, CacheTime::TENM> {
 public:
  void RefrashEquip();
  void CancelSwapEquip() { EquipEventDefine::SwapEquipOver::SendEventMessage(); }

 protected:
  void OnEnable(const WindowArgs&) override;

 private:
  // These two give the card that a guide points at, if there is one.
  ObjectHandle FillSlots();
  ObjectHandle FillReserve();
  void FillLocked();

  void SetSwapEquipObj(bool isSwap);
  void OnUpdateEquip();
  void RefreshCards();
  void OnSwapEquip(const EquipEventDefine::SwapEquip& message);
  void OnSwapEquipOver();
  void OnGuideChanged();

  std::shared_ptr<EquipData> _pendingPiece;  // in swap mode, the piece that waits for a slot
};

}  // namespace tarnwick
