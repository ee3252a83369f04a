#pragma once

#include "config/car_tables.h"
#include "ui/framework/base_cell.h"

namespace tarnwick {

class QbButton;
class QbText;

// One attribute of a car in the garage: its level, its value, and two buttons that raise it, for coins or for
// one of the day's videos. Those of the ultimate wait for the star that unlocks it.
class CarUpCell : public BaseCell {
 public:
  using BaseCell::Init;
  void Init(int carID, int carUpID);
  void OnClick() override {}

  // Whether a video can still raise that attribute today.
  static bool CanAD(int attrID);

 private:
  // Null, after a logged error, when the table lacks the row.
  const cfg::carup::CarUp* Row() const;
  void FindWidgets();
  // The coins that the next level costs, or that there is none.
  void ShowPrice(const cfg::carup::CarUp& row);
  void ShowLocks(const cfg::car::Car& car);
  void UpgradeForCoins();
  void UpgradeForVideo();
  void Celebrate();
  // Takes nothing: the caller has been paid.
  static void UpgradeAttr(int carID, int attrID);

  Handle<QbText> levelText;
  Handle<QbText> attrText;
  Handle<QbButton> btn;
  Handle<QbButton> ADBtn;
  int carUpID = 0;
  int carID = 0;
};

}  // namespace tarnwick
