#pragma once

#include <memory>

#include "config/weapon_tables.h"
#include "engine/animation/tween.h"
#include "framework/messages/equip_event_define.h"
#include "ui/framework/base_cell.h"

namespace engine {
class Image;
}

namespace tarnwick {

class RichText;

// The card of one piece of equipment: its name, level, quality, shape and the fragments toward its next
// level. A tap opens the piece's details. `Lock` makes the card a mere picture. `Hover` is swap mode, in
// which it shakes and a tap gives its slot to another piece.
class EquipCell : public BaseCell {
 public:
  static constexpr Color kShortageColor{1, 0, 0, 1};

  using BaseCell::Init;
  void Init(std::shared_ptr<EquipData> equipData, bool islock);
  // Shows its piece again as it now stands, for a card that has one.
  void Refresh();
  // Enters swap mode, if its own piece is equipped.
  void OfferSwap(std::shared_ptr<EquipData> replacement);
  void OnClick() override;
  int EquipID() const;

 protected:
  void Disable() override { m_EventGroup.RemoveAllListeners(); }
  void OnPointerDown() override;
  void OnPointerUp() override;

 private:
  void FindWidgets();
  void EquipDataIsLock(bool isLock);
  void ShowProgress(const cfg::weapon::Weapon& row);
  void BobRedPoint();
  void KeepCountClearOfArrow(bool arrowShown);
  void SetShape(int shapeIndex);
  SpritePtr GetSpriteByEquipQuality(cfg::item::EQuality itemQuality);
  bool FollowsFinger() const;
  void OnSwapEquip(const EquipEventDefine::SwapEquip& message) { OfferSwap(message.EquipData); }
  void OnCancelSwapEquip();

  EventGroup m_EventGroup;
  std::shared_ptr<EquipData> m_EquipData;
  Handle<RichText> m_EquipName;
  Handle<RichText> m_LevelText;
  Handle<Image> m_Slider;
  Handle<RichText> m_RatioText;
  ObjectHandle m_RedPoint;
  ObjectHandle m_Shape;
  Handle<Image> bg;
  Handle<Image> icon;
  std::shared_ptr<EquipData> swapEquipData;
  Tween shakeAnim;
  Tween redPointAnim;
  bool isFirst = true;
};

}  // namespace tarnwick
