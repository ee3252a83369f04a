#pragma once

#include "config/weapon_tables.h"
#include "ui/framework/base_controller.h"
#include "ui/framework/base_view.h"

namespace tarnwick {

// Explains what the player touched in a battle: a piece with its stats, or a chosen skill.
class GameEquipInfoView : public BaseView {
 public:
  static void OnStartView(const cfg::weaponmerge::WeaponMerge& data);
  // Shows one language text.
  static void OnStartAlertView(int infoID);

 private:
  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;
  void PanelSwitch(bool showEquipInfo);
  void OnInitEquipInfoData(const cfg::weaponmerge::WeaponMerge& data);
  void OnInitAlertData(int infoID);

  ObjectHandle _equipInfo;
  ObjectHandle _attributeInfo;
};

class GameEquipInfoController
    : public WindowController<GameEquipInfoView, WindowLayer::POP, CacheTime::ONCE> {};

}  // namespace tarnwick
