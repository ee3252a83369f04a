/*
 * Tests how tables are read from JSON, looked up and printed, and how the registry that loads them
 * all reports a bad file. LoadWith feeds the registry made-up files and records each name it asks
 * for, which shows both the order of loading and where it stopped.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "config/all_tables.h"

namespace cfg {
namespace {

using engine::Json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

Json Parse(std::string_view text) { return Json::Parse(text, "test"); }

// Loads a registry in which one file holds `text`, or is missing, and every other is empty.
void LoadWith(const std::string& file, const char* text, std::vector<std::string>& asked) {
  // The registry is built only for what its constructor does, then dropped. Each name is recorded
  // before it is answered, so the list is complete even when loading throws.
  Tables([&](const std::string& name) -> std::optional<Json> {
    asked.push_back(name);
    if (name != file) return Parse("[]");
    return text ? std::optional(Json::Parse(text, name)) : std::nullopt;
  });
}

TEST(Table, KeepsFileOrderAndFindsRowsById) {
  // Fractions are cut toward zero, so -7.9 becomes -7 and not -8, and a number too large for an
  // int becomes the largest int. A key that the row does not know is ignored.
  const sound::TbSound table(Parse(R"([{"ID": 7.9, "path": "b", "extra": null}, {"ID": -7.9, "path": "a"},
                                       {"ID": 1e20, "path": ""}])"));
  EXPECT_THAT(table.DataList,
              ElementsAre(testing::Field(&sound::Sound::ID, 7), testing::Field(&sound::Sound::ID, -7),
                          testing::Field(&sound::Sound::ID, INT_MAX)));
  // The lookup gives the row inside DataList itself, not a copy.
  EXPECT_EQ(table.GetOrDefault(-7), &table.DataList[1]);
  EXPECT_EQ(table[7].Path, "b");
  EXPECT_EQ(table.GetOrDefault(8), nullptr);
  EXPECT_THROW(table.Get(8), std::out_of_range);
}

TEST(Table, ReadsAnObjectsMembersAsRowsAndAScalarAsNone) {
  // "z" comes first in the text and stays first, so members are not sorted by key.
  const sound::TbSound table(Parse(R"({"z": {"ID": 2, "path": ""}, "a": {"ID": 1, "path": ""}})"));
  EXPECT_EQ(table.DataList.at(0).ID, 2);
  EXPECT_TRUE(sound::TbSound(Parse("5")).DataList.empty());
}

TEST(Row, PrintsItsFieldsAndKnowsItsType) {
  const loginreward::LoginReward row(3, {{1, 500}, {2, 20}});
  EXPECT_EQ(row.ToString(), "{ ID:3,Reward:[{ Id:1,Num:500,},{ Id:2,Num:20,}],}");
  EXPECT_EQ(row.GetTypeId(), 655875778);
  EXPECT_EQ(row.Reward[0].GetTypeId(), -962433430);

  item::Item item;
  item.Quality = item::BLUE;
  EXPECT_THAT(item.ToString(), HasSubstr("Quality:BLUE,"));
  // A value without a name is printed as its number.
  item.Quality = static_cast<item::EQuality>(9);
  EXPECT_THAT(item.ToString(), HasSubstr("Quality:9,"));
}

TEST(Tables, LoadInOrder) {
  std::vector<std::string> asked;
  // No table has an empty name, so every file is an empty list and the null text is never used.
  LoadWith("", nullptr, asked);
  ASSERT_EQ(asked.size(), 40u);
  EXPECT_EQ(asked[0], "attribute_tbattribute");
  EXPECT_EQ(asked[11], "local_tblanguage");
  EXPECT_EQ(asked[39], "taskmain_tbtaskmain");
}

TEST(Tables, StopAtTheFirstFaultAndSayWhere) {
  const std::string file = "loginreward_tbloginreward";
  // Rows are counted from 1 in the messages, and the ID is added once it has been read: the fourth
  // row test fails after its ID, so it says "row 1 (ID 4)".
  const std::pair<const char*, const char*> faults[] = {
      {nullptr, "missing or empty"},
      {"[{", "cannot be loaded"},
      {R"([{"id": 1, "reward": []}])", R"(row 1: key "ID" is missing)"},
      {R"([{"ID": "1", "reward": []}])", R"(key "ID" needs a number)"},
      {R"([{"ID": true, "reward": []}])", R"(key "ID" needs a number)"},
      {R"([{"ID": 4, "reward": {}}])", R"(row 1 (ID 4): key "reward" needs a list)"},
      {R"([{"ID": 4, "reward": [{"id": 1}]}])", R"(in "reward", key "num" is missing)"},
      {R"([{"ID": 4, "reward": []}, 5])", "row 2"},
      {R"([{"ID": 4, "reward": []}, {"ID": 4, "reward": []}])", R"(row 2: key "ID" repeats 4)"},
  };
  for (const auto& [text, message] : faults) {
    std::vector<std::string> asked;
    // A plain variable, since before C++20 a lambda may not capture a structured binding.
    const char* document = text;
    EXPECT_THAT([&] { LoadWith(file, document, asked); },
                ThrowsMessage<engine::FatalError>(testing::AllOf(HasSubstr(file), HasSubstr(message))));
    // Nothing is asked for after the faulty file.
    EXPECT_EQ(asked.back(), file);
  }
}

}  // namespace
}  // namespace cfg
