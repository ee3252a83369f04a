#pragma once

#include <memory>

#include "config/weapon_tables.h"
#include "framework/messages/equip_event_define.h"
#include "ui/framework/base_controller.h"

namespace engine {
class Template;
}

namespace tarnwick {

class EquipCell;
class QbText;

// The details of one piece: its card, stats and skills, with a button to upgrade it and one to equip or
// remove it. A locked piece is grey and names its chapter instead. Opened with a std::shared_ptr<EquipData>.
class EquipInfoView : public PopupView {
 public:
  void RefrashEquipIntro();

 protected:
  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;

 private:
  friend class EquipInfoViewController;

  // The piece's row, or null when the tables lack it; HasRow logs that.
  const cfg::weapon::Weapon* Row() const;
  bool HasRow() const;
  void AddSkillRow(const cfg::weapon::Weapon& level);
  void GreyOut(bool isLocked);
  void SetUpRightBtn();

  std::shared_ptr<tarnwick::EquipData> EquipData;  // replaced by an upgrade
  Handle<tarnwick::EquipCell> EquipCell;
  AssetPtr<Template> EquipSkillCell;
  Handle<QbText> EquipName;
  Handle<QbButton> LeftBtn;
  Handle<QbButton> RightBtn;
  ObjectHandle LockObj;
  ObjectHandle EquipSkillContent;
  Handle<QbText> EquipIntro;
  ObjectHandle AtrrShow;
  AssetPtr<Template> AtrrCell;
};

class EquipInfoViewController : public WindowController<EquipInfoView, WindowLayer::POP, CacheTime::ONCE> {
 public:
  // A piece without a row in the tables has no actions, locked or not.
  void IsLock(bool islock, bool hasActions = true);
  // Everything that changes with the piece's level.
  void RefrashLevel();

  void UpgradeEquip();
  // With every slot taken, this sends the equipment tab into swap mode.
  void Equiped();
  void UnloadEquip();

 protected:
  void OnEnable(const WindowArgs& args) override;
  void OnFocus(bool isFocus) override;

 private:
  int EquipID() const;
  void RefrashEquipCell();
  void RefrashEquipSkill();
  void RefrashLeftBtn();
  void OnEquipLevelUp(const EquipEventDefine::EquipLevelUp& message);
};

}  // namespace tarnwick
