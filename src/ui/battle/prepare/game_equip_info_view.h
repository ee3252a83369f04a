#pragma once

#include "config/weapon_tables.h"
#include "ui/framework/base_controller.h"
#include "ui/framework/base_view.h"

namespace tarnwick {

// Explains what the player touched in a battle: a piece with its stats, or a chosen skill.
class GameEquipInfoView : public BaseView {
 public:
  // One row of a piece's stats: its title's language id and its value.
  struct Stat {
    int title;
    std::string value;
  };

  static void OnStartView(const cfg::weaponmerge::WeaponMerge& data);
  // Shows one language text.
  static void OnStartAlertView(int infoID);

  // The rows for a piece over its family's weapon at the player's level, in order: two to four of them.
  static std::vector<Stat> StatsOf(const cfg::weaponmerge::WeaponMerge& piece,
                                   const cfg::weapon::Weapon& base);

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
