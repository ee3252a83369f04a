#pragma once

#include <optional>
#include <string>

#include "config/tables.h"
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

}  // namespace tarnwick
