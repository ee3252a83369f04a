/*
 * Loads the design tables through the caller's loader in list order, then resolves their rows in a
 * second pass, so a row can refer to a table later in the list.
 */
#include "config/tables.h"

#include "config/all_tables.h"

namespace cfg {
namespace {

engine::Json LoadDocument(const Tables::Loader& loader, const std::string& fileName) {
  std::string reason = "it is missing or empty";
  try {
    if (std::optional<engine::Json> document = loader(fileName)) return *std::move(document);
  } catch (const engine::ContentError& error) {
    // A ContentError's text replaces the default reason, so either failure ends in a
    // TableLoadError.
    reason = error.what();
  }
  throw TableLoadError("table " + fileName + " cannot be loaded: " + reason);
}

}  // namespace

template <class Table>
const Table& Tables::Load(const Loader& loader) {
  // Growing the vector moves only the pointers, so references returned earlier stay valid.
  _tables.push_back(std::make_unique<Table>(LoadDocument(loader, FileNameOf(Table::kKey))));
  return static_cast<const Table&>(*_tables.back());
}

#define LOAD_TABLE(folder, Class) , Class(Load<folder::Class>(loader))
#define KEY_AND_TABLE(folder, Class) {std::string(folder::Class::kKey), &Class},

// NOLINTNEXTLINE(readability-redundant-member-init): the macro's list needs a first member before its commas
Tables::Tables(const Loader& loader) : _tables() CFG_FOR_EACH_TABLE(LOAD_TABLE) {
  const TablesByKey byKey = {CFG_FOR_EACH_TABLE(KEY_AND_TABLE)};
  for (const auto& table : _tables) table->Resolve(byKey);
}

Tables::~Tables() = default;

void Tables::TranslateText(const Translator& translator) const {
  for (const auto& table : _tables) table->TranslateText(translator);
}

}  // namespace cfg
