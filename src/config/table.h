#pragma once

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/config_bean.h"
#include "engine/core/json.h"

namespace cfg {

// Two rows of one table have the same id.
class DuplicateIdError : public engine::FatalError {
 public:
  using FatalError::FatalError;
};

// What the registry needs of a table, whatever its rows are.
class TableBase {
 public:
  TableBase(const TableBase&) = delete;
  TableBase& operator=(const TableBase&) = delete;
  virtual ~TableBase() = default;

  virtual void Resolve(const TablesByKey& tables) const = 0;
  virtual void TranslateText(const Translator& translator) const = 0;

  // The name of the table's file, such as "item_tbitem".
  const std::string& FileName() const { return _fileName; }

 protected:
  explicit TableBase(std::string_view key);

  // Each logs where the fault is before it throws.
  [[noreturn]] void FailToRead(size_t position, const engine::Json& row, const ConfigParseError& error) const;
  [[noreturn]] void FailOnDuplicate(size_t position, int id) const;

 private:
  std::string _fileName;
};

// The file name of the table with this registry key: "item.TbItem" is in "item_tbitem".
std::string FileNameOf(std::string_view key);

// A read-only table. Its rows never move, so pointers to them and to their lists last as long as the table.
template <class Row>
class Table : public TableBase {
 public:
  Table(std::string_view key, const engine::Json& document)
      : TableBase(key), DataList(ReadRows(document)), DataMap(IndexRows()) {}

  // The row with this id, or null.
  const Row* GetOrDefault(int id) const {
    const auto found = DataMap.find(id);
    return found == DataMap.end() ? nullptr : found->second;
  }

  // The row with this id; throws std::out_of_range when there is none.
  const Row& Get(int id) const {
    if (const Row* row = GetOrDefault(id)) return *row;
    throw std::out_of_range("table " + FileName() + " has no row " + std::to_string(id));
  }
  const Row& operator[](int id) const { return Get(id); }

  void Resolve(const TablesByKey& tables) const override {
    for (const Row& row : DataList) row.Resolve(tables);
  }
  void TranslateText(const Translator& translator) const override {
    for (const Row& row : DataList) row.TranslateText(translator);
  }

  const std::vector<Row> DataList;  // in file order
  const std::unordered_map<int, const Row*> DataMap;

 private:
  std::vector<Row> ReadRows(const engine::Json& document) const {
    std::vector<Row> rows;
    rows.reserve(document.Items().size());
    for (const engine::Json& row : document.Items()) {
      try {
        rows.emplace_back(row);
      } catch (const ConfigParseError& error) {
        FailToRead(rows.size(), row, error);
      }
    }
    return rows;
  }

  std::unordered_map<int, const Row*> IndexRows() const {
    std::unordered_map<int, const Row*> rows(DataList.size());
    for (const Row& row : DataList) {
      if (!rows.emplace(row.ID, &row).second) FailOnDuplicate(rows.size(), row.ID);
    }
    return rows;
  }
};

}  // namespace cfg
