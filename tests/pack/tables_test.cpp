/*
 * Writes a table file and a text file, expands them and compares the JSON that comes out. The
 * cases cover formulas, repeated rows, shared texts and the messages for faults.
 */
#include "pack/tables.h"

#include <gmock/gmock.h>

#include "pack/error.h"
#include "pack/files.h"
#include "support/engine_test.h"

namespace pack {
namespace {

using testing::HasSubstr;

class TableSources : public test::EngineTest {
 protected:
  // Each call overwrites both files, so cases in a loop do not see one another. The result maps a
  // table's name to its JSON text.
  std::map<std::string, std::string> Expand(std::string_view tables, std::string_view texts = "{}") {
    const fs::path folder = DataFolder() / "Tables";
    WriteFile(folder / "a.yaml", tables);
    WriteFile(folder / "Texts/b.yaml", texts);
    return ExpandTables(folder);
  }
};

TEST_F(TableSources, FormulasFollowTheRulesOfArithmetic) {
  // Powers group from the right and bind tighter than the minus: 2 ^ 9 is 512, and -2 ^ 2 is -4.
  // Two thirds come out with four decimals, and 1.1 * 100 leaves no stray digits.
  const std::pair<const char*, const char*> cases[] = {
      {"1 + 2 * 3 ^ 2", "19"},  {"10 - 4 - 3", "3"},           {"2 ^ 3 ^ 2", "512"},
      {"-2 ^ 2", "-4"},         {"1.1 * 100", "110"},          {"(1 + 1) / 3", "0.6667"},
      {"round(47, 10)", "50"},  {"7 % 4 >= 3 && 1 != 1", "0"}, {"if(0 || 2 < 3, steps[1], 0)", "20"},
      {"byId[6 + 1].hp", "10"}, {"keys(byId)", "[7]"},         {"min(count(steps), ceil(2.1))", "2"},
  };
  for (const auto& [formula, result] : cases) {
    const auto tables = Expand(fmt::format(R"(
t: {{fields: {{ID: "={}"}}, rows: [{{}}]}}
constants: {{byId: {{7: {{hp: "=steps[0]"}}}}, steps: [10, 20]}})",
                                           formula));
    EXPECT_EQ(tables.at("t"), fmt::format(R"([{{"ID":{}}}])", result)) << formula;
  }
}

TEST_F(TableSources, RowsRepeatAndInheritFromTheirGroups) {
  // The loops give (1, 1), (1, 2) and (2, 2), as b starts at a. Their sums 2, 3 and 4 pick the
  // first inner row twice and the second once, and the name is formed from the inherited ID.
  const auto tables = Expand(R"(
t:
  fields: {ID: ~, name: "row${ID}", kind: "0", list: []}
  rows:
    - for: {a: 1..2, b: a..2}
      let: {sum: =a + b}
      ID: =10 * a + b
      kind: group
      rows:
        - {if: =sum < 4}
        - {if: =sum == 4, kind: own, list: [{for: {i: [5, 6]}, n: =i}]}
    - {ID: 1}
)");
  EXPECT_EQ(tables.at("t"), R"([{"ID":11,"name":"row11","kind":"group","list":[]},)"
                            R"({"ID":12,"name":"row12","kind":"group","list":[]},)"
                            R"({"ID":22,"name":"row22","kind":"own","list":[{"n":5},{"n":6}]},)"
                            R"({"ID":1,"name":"row1","kind":"0","list":[]}])");
}

TEST_F(TableSources, TextsShareWordingsAndQuoteEachOther) {
  const auto tables = Expand("{}", R"(
let: {first: "=text[1]"}
1: [en, cn, tw, kr, vn]
2..3, 9: ["${first} ${id}", "${first}", "{0}", "a\nb", v]
)");
  // The quoted text 1 is read in the language being filled, so first is en in one column and cn in
  // the next. The line break comes out as a backslash and an n.
  EXPECT_THAT(tables.at("local_tblanguage"),
              HasSubstr(R"({"ID":9,"En":"en 9","Cn":"cn","Tw":"{0}","Kr":"a\\nb","Vn":"v"})"));
}

TEST_F(TableSources, FaultsSayWhere) {
  // The range 0..1 meets the text 1 defined before it, and the comma in Hello, world makes six
  // strings. A constant that depends on itself is reported where it is defined, not where the row
  // uses it.
  const struct {
    const char* tables;
    const char* texts;
    const char* message;
  } cases[] = {
      {"t:\n fields: {ID: 1}\n rows: [{Id: 2}]", "{}", "a.yaml:3: the table has no field Id"},
      {"t:\n fields: {ID: 1, hp: ~}\n rows: [{}]", "{}", "a.yaml:3: the row needs hp"},
      {"t:\n fields: {ID: =nobody}\n rows: [{}]", "{}", "a.yaml:2: nothing is called nobody"},
      {"t:\n fields: {ID: =1 / 0}\n rows: [{}]", "{}", "a.yaml:2: the result is out of range"},
      {"t:\n fields: {ID: =1 2}\n rows: [{}]", "{}", "a.yaml:2: cannot read"},
      {"constants: {a: =a}\nt: {fields: {ID: =a}, rows: [{}]}", "{}", "a.yaml:1: a depends on itself"},
      {"{}", "1: [a, b, c, d, e]\n0..1: [a, b, c, d, e]", "b.yaml:2: text 1 is defined twice"},
      {"{}", "1: [Hello, world, b, c, d, e]", "b.yaml:1: a text needs five strings"},
  };
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Expand(fault.tables, fault.texts); },
                testing::ThrowsMessage<Error>(HasSubstr(fault.message)));
  }
}

}  // namespace
}  // namespace pack
