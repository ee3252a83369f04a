/*
 * Fills a popup with an item's cell and description from the arguments it is enabled with, writing
 * through handles found in OnInit.
 */
#include "ui/framework/popups/item_info_view.h"

#include "config/item_tables.h"
#include "shell/table_manager.h"
#include "ui/framework/item_cell.h"
#include "ui/framework/rich_text.h"

namespace tarnwick {

REGISTER_WINDOW(ItemInfoViewController);

void ItemInfoView::OnInit() {
  m_Info = Require<RichText>("SafeArea/BG/Info");
  m_ItemCell = Require<ItemCell>("SafeArea/BG/ItemCell");
  BindClose("BG");
}

void ItemInfoView::OnEnable(const WindowArgs& args) {
  if (args.Count() < 2) return;
  const int id = args.Get<int>(0);
  m_ItemCell->Init(id, args.Get<int>(1), true, 1);
  // An id that the table lacks leaves the description text untouched.
  if (const auto* row = AllTabs().TbItem.GetOrDefault(id)) SetLanguage(m_Info, row->Desc);
}

}  // namespace tarnwick
