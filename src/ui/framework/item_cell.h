#pragma once

#include "config/quality.h"
#include "data/item_data.h"
#include "data/rewards.h"
#include "ui/framework/base_cell.h"

namespace tarnwick {

// An item's icon in the frame of its quality, with its count and perhaps its name. A tap describes the item.
class ItemCell : public BaseCell {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/Cell/ItemCell";
  static constexpr int CurrencyWidth = 180;
  static constexpr int CurrencyHeight = 180;

  using BaseCell::Init;
  // `isRaw` hides the name, and `ratio` scales the cell. An unknown item leaves its look as it was.
  void Init(int itemID, int number, bool isRaw, float ratio);
  ItemCounts GetItem() const;
  SpritePtr GetBGByEquipQuality(int itemQuality);
  void OnClick() override;

  int ItemID = 0;
  int ItemNum = 0;
};

// Replaces the active children of `row` by a nameless cell for each reward.
void ShowRewardCells(ResourceUser& user, ObjectHandle row, const RewardList& rewards, float ratio);

}  // namespace tarnwick
