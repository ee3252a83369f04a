#pragma once

#include <optional>
#include <string>

#include "config/table.h"
#include "config/tables.h"
#include "framework/log.h"
#include "framework/singleton.h"

namespace tarnwick {

// Owns the design tables for the run.
class TableManager : public BaseSingleton<TableManager> {
 public:
  // Loads every table through the ResManager. A missing or faulty one is a FatalError.
  // Teaches the text layout the names among the Chinese texts, which a line then never splits.
  void InitTables();
  // Throws before InitTables.
  const cfg::Tables& AllTabs() const;

  // The document of a table's file, such as "item_tbitem". A missing or empty file is a logged error.
  static std::optional<Json> LoadJsonNode(const std::string& path);

 private:
  std::optional<cfg::Tables> _allTabs;
};

inline const cfg::Tables& AllTabs() { return TableManager::Ins().AllTabs(); }

// The row with this id, or null after logging that the table lacks it. The content check refuses tables
// without the rows that the game asks for, so this is met only with damaged content or a stale save.
template <class Row>
const Row* FindRow(const cfg::Table<Row>& table, int id) {
  const Row* row = table.GetOrDefault(id);
  if (!row) Log::Error("{0}缺少ID为{1}的数据，请检查", table.FileName(), id);
  return row;
}

}  // namespace tarnwick
