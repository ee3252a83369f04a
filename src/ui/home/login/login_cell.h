#pragma once

#include "ui/framework/base_cell.h"

namespace tarnwick {

// One of the first six days of the sign-in. A tap describes its reward.
class LoginCell : public BaseCell {
 public:
  static constexpr int kDayText = 2034;

  using BaseCell::Init;
  // The days are numbered from 1.
  void Init(int index, int id, int count);
  void OnClick() override;

 private:
  void ShowIcon();

  int itemID = 0;
  int itemNum = 0;
};

}  // namespace tarnwick
