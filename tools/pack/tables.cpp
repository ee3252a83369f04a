/*
 * Expands YAML sources into the JSON text of the design tables. ExpandTables first gathers the
 * constants of all the table files in one scope, then lets a TextWriter build the language table
 * and a RowWriter build each other table, both expanding their values through scopes nested in
 * that one. PlanTables wraps the whole expansion in a single plan entry, since a constant in one
 * file can affect tables in another.
 */
#include "pack/tables.h"

#include <array>
#include <ranges>
#include <set>

#include "pack/error.h"
#include "pack/plan.h"
#include "pack/steps.h"
#include "pack/tables_scope.h"

namespace pack {
namespace tables {
namespace {

constexpr const char* kLanguageTable = "local_tblanguage";

// The language table's columns, in the order in which a source lists a text's strings.
constexpr std::array kLanguages = {"En", "Cn", "Tw", "Kr", "Vn"};

// Every YAML file directly in a folder, in the order of their names.
std::vector<Source> LoadFolder(const std::filesystem::path& folder) {
  std::vector<Source> sources;
  for (const fs::path& file : ListFiles(folder, ".yaml")) {
    // Files in subfolders are left out here; ExpandTables loads Texts by a call of its own,
    // because its files hold texts and not tables.
    if (file.parent_path() != folder) continue;
    try {
      sources.push_back({DisplayName(file), YAML::Load(ReadFile(file))});
    } catch (const YAML::Exception& fault) {
      // yaml-cpp counts lines from 0, hence the 1.
      throw Error(fmt::format("{}:{}", DisplayName(file), fault.mark.line + 1), "{}", fault.msg);
    }
    if (!sources.back().node.IsMap()) sources.back().Fail("the file must hold a map");
  }
  return sources;
}

// Writes out the rows of one table. A row takes each field from itself, else from the nearest group around
// it, else from the table's `fields`.
class RowWriter {
 public:
  // The constructor does all the work, so Rows is complete as soon as the writer exists.
  RowWriter(const Source& table, Scope& constants) : _fields(table["fields"]) {
    if (!_fields.node || !table["rows"].node) table.Fail("a table needs `fields` and `rows`");
    AddRows(table["rows"], constants);
  }

  const Value& Rows() const { return _rows; }

 private:
  void AddRows(const Source& list, Scope& outer) {
    for (const YAML::Node& node : list.node) {
      const Source entry = list.At(node);
      CheckKeys(entry);
      // The entry goes on the stack before Repeat, because Field searches the stack while the rows
      // inside are written. Repeat calls back once per round, so a group with `for` over 1..3 and
      // two plain rows yields six rows.
      _groups.push_back(entry);
      outer.Repeat(entry,
                   [&](Scope& scope) { node["rows"] ? AddRows(entry["rows"], scope) : AddRow(scope); });
      _groups.pop_back();
    }
  }

  void CheckKeys(const Source& entry) const {
    if (!entry.node.IsMap()) entry.Fail("a row must be a map");
    for (const auto& member : entry.node) {
      const std::string& key = member.first.Scalar();
      // Checking against `fields` makes a misspelt key an error instead of a value that silently
      // goes nowhere.
      if (key != "rows" && !Scope::IsDirective(key) && !_fields[key].node) {
        entry.At(member.first).Fail("the table has no field " + key);
      }
    }
  }

  void AddRow(Scope& outer) {
    Scope scope(&outer);
    // ID is worked out first, in the scope outside, and then bound so that the formulas of the
    // other fields can use it. Each table therefore needs an ID among its `fields`.
    scope.Bind("ID", outer.Expand(Field("ID")));
    Value row;
    // Columns come out in the order of `fields`, whatever the order within the row.
    for (const auto& field : _fields.node)
      row[field.first.Scalar()] = scope.Expand(Field(field.first.Scalar()));
    _rows.push_back(std::move(row));
  }

  Source Field(const std::string& key) const {
    // Backwards means innermost first: the row itself, then the groups from the nearest outwards.
    for (const Source& group : _groups | std::views::reverse) {
      if (group[key].node) return group[key];
    }
    // A field listed in `fields` with a null value has no default, so a row or a group around it
    // must supply it.
    if (!_fields[key].node || _fields[key].node.IsNull()) _groups.back().Fail("the row needs " + key);
    return _fields[key];
  }

  const Source _fields;
  // The entries from the outermost group down to the row being written.
  std::vector<Source> _groups;
  Value _rows = Value::array();
};

// Merges the files of texts into the language table. A text's formulas see its `id`, the `let` of its file,
// and the earlier texts of the same language as `text[id]`.
class TextWriter {
 public:
  explicit TextWriter(Scope& constants) : _constants(constants) {
    // Each language has its own record, shared by pointer with the scopes of the texts, so they
    // see it grow without copying it.
    for (auto& column : _columns) column = std::make_shared<Value>(Value::object());
  }

  void AddFile(const Source& file) {
    for (const auto& entry : file.node) {
      if (entry.first.Scalar() == "let") continue;
      for (const auto range : std::views::split(entry.first.Scalar(), ',')) {
        // A key such as "1..3,7" defines the same strings for the ids 1, 2, 3 and 7.
        for (const int id : _constants.Range(file.At(entry.first), {range.begin(), range.end()})) {
          AddText(id, file.At(entry.second), file["let"]);
        }
      }
    }
  }

  const Value& Rows() const { return _rows; }

 private:
  void AddText(int id, const Source& strings, const Source& names) {
    if (!strings.node.IsSequence() || strings.node.size() != kLanguages.size()) {
      strings.Fail("a text needs five strings; quote those that hold any of , : ? { } [ ]");
    }
    // One TextWriter takes all the files, so an id has to be unique across them.
    if (!_ids.insert(id).second) strings.Fail("text " + std::to_string(id) + " is defined twice");
    Value row = {{"ID", id}};
    for (size_t language = 0; language < kLanguages.size(); ++language) {
      Scope scope(&_constants);
      scope.Bind("id", id);
      scope.Bind("text", _columns[language]);
      // `let` is defined afresh for each id and language, so a name in it that uses `text` or `id`
      // gets the right value each time.
      scope.Define(names);
      const Value text = scope.Expand(strings.At(strings.node[language]));
      if (!text.is_string()) strings.Fail(text.dump() + " is not a string; quote it");
      (*_columns[language])[std::to_string(id)] = text;
      // Only the row gets the escaped form. The column keeps the real line breaks, so a later
      // formula works with the text as written.
      row[kLanguages[language]] = EscapeLineBreaks(text);
    }
    _rows.push_back(std::move(row));
  }

  // The game expects a line break as a backslash and an n.
  static std::string EscapeLineBreaks(std::string text) {
    for (size_t at = 0; (at = text.find('\n', at)) != std::string::npos;) text.replace(at, 1, "\\n");
    return text;
  }

  Scope& _constants;
  std::array<std::shared_ptr<Value>, kLanguages.size()> _columns;
  std::set<int> _ids;
  Value _rows = Value::array();
};

}  // namespace
}  // namespace tables

std::map<std::string, std::string> ExpandTables(const std::filesystem::path& folder) {
  const std::vector<tables::Source> files = tables::LoadFolder(folder);
  tables::Scope constants;
  // Define only records the sources, and nothing is expanded until all files are in, so a constant
  // may use one from a later file.
  for (const tables::Source& file : files) constants.Define(file["constants"]);

  tables::TextWriter texts(constants);
  for (const tables::Source& file : tables::LoadFolder(folder / "Texts")) texts.AddFile(file);
  // With the language table entered first, a source that defines a table of that name fails below
  // as a duplicate.
  std::map<std::string, std::string> documents = {{tables::kLanguageTable, texts.Rows().dump()}};

  for (const tables::Source& file : files) {
    for (const auto& entry : file.node) {
      const std::string& name = entry.first.Scalar();
      if (name == "constants") continue;
      if (documents.contains(name)) file.At(entry.first).Fail(name + " is defined twice");
      documents[name] = tables::RowWriter(file.At(entry.second), constants).Rows().dump();
    }
  }
  return documents;
}

void PlanTables(Plan& plan) {
  const std::vector<Source> sources = plan.Take("Tables/", ".yaml");
  if (sources.empty()) return;
  std::string inputs = "tables 1";
  // Paths and contents both go in, so an edited or renamed source changes `inputs`.
  for (const Source& source : sources) inputs += source.path + ReadFile(source.file);
  // The sources taken above serve only to build `inputs`; ExpandTables reads the folder again when
  // `make` runs.
  const auto make = [folder = plan.Roots().front() / "Tables"] {
    std::vector<Asset> assets;
    for (auto& [name, json] : ExpandTables(folder)) assets.push_back({"Tables/" + name, std::move(json)});
    return assets;
  };
  plan.Add({.inputs = std::move(inputs), .make = make});
}

}  // namespace pack
