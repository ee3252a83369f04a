#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/config_bean.h"
#include "config/table_list.h"
#include "engine/core/json.h"

#define CFG_FORWARD_DECLARE(folder, Class) \
  namespace folder {                       \
  struct Class;                            \
  }
#define CFG_TABLE_MEMBER(folder, Class) const folder::Class& Class;

namespace cfg {

CFG_FOR_EACH_TABLE(CFG_FORWARD_DECLARE)

// A table's file is missing, empty or not JSON.
class TableLoadError : public engine::FatalError {
 public:
  using FatalError::FatalError;
};

// All the design tables, each a member named for its class: `tables.TbItem.GetOrDefault(id)`. To read one,
// include the header that describes its rows as well.
class Tables {
  std::vector<std::unique_ptr<TableBase>> _tables;  // first, because it owns what the members below refer to

 public:
  // Gives the document of a file such as "item_tbitem", or nothing when it cannot be had.
  using Loader = std::function<std::optional<engine::Json>(const std::string& fileName)>;

  // Loads every table in order. The first fault ends it with an engine::FatalError that says where.
  explicit Tables(const Loader& loader);
  ~Tables();

  void TranslateText(const Translator& translator) const;

  CFG_FOR_EACH_TABLE(CFG_TABLE_MEMBER)

 private:
  template <class Table>
  const Table& Load(const Loader& loader);
};

}  // namespace cfg

#undef CFG_FORWARD_DECLARE
#undef CFG_TABLE_MEMBER
