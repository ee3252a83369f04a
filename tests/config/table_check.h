#pragma once

#include <fmt/format.h>

#include <set>
#include <string>
#include <vector>

#include "config/all_tables.h"

namespace test {

// Tests one row, and reports each fault with its table, row and key.
class RowCheck {
 public:
  RowCheck(const cfg::Tables& tables, std::vector<std::string>& faults, std::string place)
      : _tables(tables), _faults(faults), _place(std::move(place)) {}

  // `demand` says what should hold, as in "must be above 0". Gives `holds` back.
  bool Require(bool holds, std::string_view key, std::string_view demand) const;
  void Positive(std::string_view key, double value) const { Require(value > 0, key, "must be above 0"); }
  void Within(std::string_view key, double value, double lowest, double highest) const;
  bool NotEmpty(std::string_view key, const auto& list) const {
    return Require(!list.empty(), key, "must not be empty");
  }

  // The row of another table that `key` names, or null after reporting that there is none.
  template <class Row>
  const Row* Names(std::string_view key, int id, const cfg::Table<Row>& table) const {
    const Row* row = table.GetOrDefault(id);
    if (!row) Require(false, key, fmt::format("names {}, which {} lacks", id, table.FileName()));
    return row;
  }

  // A text that uses none but the first `arguments` placeholders.
  void Text(std::string_view key, int id, int arguments = 0) const;
  // A list of existing items in positive amounts. An empty one would close its popup with no way on.
  void Rewards(std::string_view key, const std::vector<cfg::item::reward>& rewards) const;

 private:
  const cfg::Tables& _tables;
  std::vector<std::string>& _faults;
  std::string _place;
};

// Collects the faults of the design tables: all that the game takes on trust and that data alone decides.
class TableCheck {
 public:
  explicit TableCheck(const cfg::Tables& checked) : tables(checked) {}

  RowCheck At(const cfg::TableBase& table, int id) {
    return {tables, faults, fmt::format("{}, row {}", table.FileName(), id)};
  }
  RowCheck Whole(const cfg::TableBase& table) { return {tables, faults, table.FileName()}; }

  void EachRow(const auto& table, const auto& visit) {
    for (const auto& row : table.DataList) visit(row, At(table, row.ID));
  }

  // Rows that the code asks for by id.
  void HasRows(const auto& table, const std::vector<int>& ids) {
    for (const int id : ids) At(table, id).Require(table.GetOrDefault(id), "ID", "must exist");
  }

  // Rows that the code finds by position: the table starts with `count` rows numbered from `first`.
  void Numbered(const auto& table, int first, size_t count) {
    Whole(table).Require(table.DataList.size() >= count, "ID", fmt::format("needs {} rows", count));
    for (size_t i = 0; i < std::min(count, table.DataList.size()); ++i) {
      const int id = table.DataList[i].ID;
      At(table, id).Require(id == first + static_cast<int>(i), "ID", "must follow the row before it");
    }
  }

  // Like Numbered for the whole table, which has at least `fewest` rows.
  void AllNumbered(const auto& table, int first, size_t fewest) {
    Numbered(table, first, std::max(fewest, table.DataList.size()));
  }

  const cfg::Tables& tables;
  std::vector<std::string> faults;
};

// The numbers of the placeholders {0}, {1}... in a text, in rising order and each once.
std::vector<int> Placeholders(std::string_view text);

void CheckTexts(TableCheck& check);
void CheckEquipment(TableCheck& check);
void CheckSkills(TableCheck& check);
void CheckCars(TableCheck& check);
void CheckCampaign(TableCheck& check);
void CheckEconomy(TableCheck& check);
void CheckTasks(TableCheck& check);
void CheckUnlocks(TableCheck& check);

// Runs all of the above.
std::vector<std::string> CheckTables(const cfg::Tables& tables);

struct NamedAssets {
  std::set<std::string> paths;  // a sprite's is its atlas's followed by its name
  std::vector<std::string> faults;
};

// Looks in the mounted packages for every template, picture and sound that a row names.
NamedAssets CheckNamedAssets(const cfg::Tables& tables);

}  // namespace test
