/*
 * Shows an item's cell, name and a message when enabled with exactly two arguments, the count
 * being read from the user hub.
 */
#include "ui/framework/popups/item_prompt_view.h"

#include "data/hubs/user_hub.h"
#include "shell/table_manager.h"
#include "ui/framework/item_cell.h"
#include "ui/framework/qb_text.h"

namespace tarnwick {

REGISTER_WINDOW(ItemPromptController);

void ItemPromptView::OnInit() {
  itemName = Require<QbText>("BG/Name");
  info = Require<QbText>("BG/Info");
  itemCell = Require<ItemCell>("BG/ItemCell");
  BindClose("Mask");
}

void ItemPromptView::OnEnable(const WindowArgs& args) {
  if (args.Count() != 2) return;
  const int id = args.Get<int>(0);
  itemCell->Init(id, UserHub::Ins().GetItemNum(id), true, 1);
  const auto* row = AllTabs().TbItem.GetOrDefault(id);
  // Without a row neither the name nor the message is written, though the cell has already been
  // given the id.
  if (!row) return;
  itemName->SetLanguage(row->Name);
  info->SetText(args.Printable(1));
}

}  // namespace tarnwick
