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
  // Flies a cell for each item from the source into the grid that begins at the first place.
  void ShowItems(Vec2 source, Vec2 firstPlace);
  // The frame of the panel, of the grid and of the cells' flight, which a wide screen scales up.
  ObjectHandle Board() const;

  // Both are emptied when the reward is taken.
  ItemCounts m_ItemDic;
  RewardHelp rewardHelp;
  Handle<QbButton> getBtn;

 private:
  void ShowSlots(int count);
  void AddCell(int id, int count, Vec2 source, Vec2 place);
  void Get();

  AssetPtr<Template> itemCell;
  ObjectHandle content;
  std::vector<ObjectHandle> ItemList;
};

}  // namespace tarnwick
