#pragma once

#include <vector>

#include "data/item_data.h"
#include "data/reward_help.h"
#include "ui/framework/base_view.h"

namespace engine {
class Template;
}

namespace tarnwick {

// A window whose items fly into a grid and wait for the player to take them. It is opened with an ItemCounts
// and, if something is to happen once they are granted, a RewardHelp. Gift boxes are shown opened. With no
// items it closes at once and runs no action.
class RewardPopup : public BaseView {
 protected:
  void OnInit() override;
  void OnEnable(const WindowArgs& args) override;
  // The cells have set off.
  virtual void OnItemsShown() {}
  virtual void OnCellArrived() {}

  void ClearCells();
  // Flies a cell for each item from the source into the grid.
  void ShowItems(Vec2 source);
  // The frame of the panel, of the grid and of the cells' flight, which a wide screen scales up.
  ObjectHandle Board() const;

  // Both are emptied when the reward is taken.
  ItemCounts m_ItemDic;
  RewardHelp rewardHelp;
  Handle<QbButton> getBtn;
  // The grid's first place, and the steps to the next column and down to the next row.
  Vec2 _startPos{-291, 426.5f};
  int _posXInterval = 194;
  int _posYInterval = 231;

 private:
  // Where the index-th item lies from the first place: rows of four from the left, a short last row
  // included, so that every cell keeps its place whatever the count.
  Vec2 GridOffset(int index) const;
  void ShowSlots(int count);
  void AddCell(int id, int count, Vec2 source, Vec2 place);
  void Get();

  AssetPtr<Template> itemCell;
  ObjectHandle content;
  std::vector<ObjectHandle> ItemList;
};

}  // namespace tarnwick
