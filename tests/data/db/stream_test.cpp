/*
 * Decodes sample streams into records and checks their values, then encodes the records again and
 * checks that nothing in them changed. That round trip compares text which Describe makes from
 * both graphs, since the bytes may differ from writer to writer. The later tests start from
 * damage: Replaced overwrites bytes of a sample, or a graph is built or altered by hand and
 * written out. Renamed members must be tolerated, while other damage has to end in a FormatError.
 */
#include <gmock/gmock.h>

#include "data/db/nrbf/stream_reader.h"
#include "data/db/nrbf/stream_writer.h"
#include "data/db/sample_streams.h"
#include "data/db/serialization_tool.h"
#include "data/records/garage_data.h"
#include "data/records/level_progress_data.h"
#include "data/records/shop_data.h"
#include "data/records/task_data.h"
#include "data/records/user_data.h"

namespace tarnwick {
namespace {

using engine::DateTime;
using SerializationTool::DeCode;
using SerializationTool::EnCode;
using test::Bytes;
using test::SampleStream;
using testing::ElementsAre;
using testing::Pair;

TEST(SampleStreams, UserData) {
  const auto user = DeCode<UserData>(SampleStream("User_Data"));
  EXPECT_EQ(std::tuple(user->Name, user->Version, user->UserName()), std::tuple("User_Data", 1, "User"));
  EXPECT_EQ(std::tuple(user->DiamondNum(), user->CoinNum(), user->PowerNum(), user->ADCouponNum()),
            std::tuple(40, 1250, 25, 2));
  EXPECT_THAT(user->ItemDic(), ElementsAre(Pair(2, 40), Pair(1, 1500)));
  EXPECT_EQ(user->PowerRecoverTime(), DateTime(2027, 1, 4, 9, 25));
}

TEST(SampleStreams, ACarInTwoDictionariesIsOneObjectAndStaysOne) {
  const auto stored = DeCode<GarageData>(SampleStream("Garage_Data"));
  // The second garage has been through EnCode and DeCode, so the sharing must survive a write as
  // well as a read.
  for (const auto& garage : {stored, DeCode<GarageData>(EnCode(*stored))}) {
    EXPECT_THAT(garage->AllCarDic().Keys(), ElementsAre(1001, 1002));
    // Compares the pointers, not the cars behind them, so an equal copy of car 1002 would not
    // pass.
    EXPECT_THAT(garage->LockCarDic(), ElementsAre(Pair(1002, garage->AllCarDic().at(1002))));
    const CarData& car = *garage->AllCarDic().at(garage->CurrCarID());
    EXPECT_EQ(std::tuple(car.Name, car.Lock(), car.Play(), car.StarNum()),
              std::tuple("Car_Data_1001", false, true, 2));
  }
}

TEST(SampleStreams, RunSnapshot) {
  const auto run = DeCode<LevelProgressData>(SampleStream("LevelProgress_Data"));
  EXPECT_EQ(std::tuple(run->Levels(), run->Node(), run->Coin(), run->ExpVal()), std::tuple(2, 3, 45, 12.5f));
  EXPECT_EQ(run->GridBgArray(), (GridCells{{{0, 1, 1, 1, 0}, {0, 1, 1, 1, 0}, {0, 1, 1, 1, 0}}}));
  UseEquipData piece{401, 110002, -73.5f, 71, 0};
  piece.EquipChildItemDatas = {{"Item0-0", {0, 1}}, {"Item0-1", {0, 2}}};
  EXPECT_THAT(run->GetUseEquipDatas(), ElementsAre(piece));
  EXPECT_FALSE(run->GetTemporaryStorageEquipDatas());
  EXPECT_THAT(run->Skills(), ElementsAre(200101, 110001));
}

TEST(SampleStreams, ShopAndTasks) {
  const auto shop = DeCode<ShopData>(SampleStream("Shop_Data"));
  EXPECT_EQ(shop->GoodsDic().at(1)->BuyNum(), 3);
  EXPECT_EQ(shop->LittleCoinRecordTime(), DateTime::MinValue());
  EXPECT_THAT(shop->GoodsRecordTimeDic(), ElementsAre(Pair(1, DateTime(2027, 1, 4, 9, 5))));

  const auto tasks = DeCode<TaskData>(SampleStream("Task_Data"));
  const TaskCellData& kills = *tasks->DayTaskDic().at(TaskEventType::KillEnemy);
  EXPECT_EQ(std::tuple(kills.Num(), kills.IsGet(), kills.Name), std::tuple(87, true, ""));
  EXPECT_EQ(tasks->CurrMainTaskData()->TaskEventType, TaskEventType::PassAssignLevel);
  EXPECT_THAT(tasks->TaskMainDic(), ElementsAre(Pair(TaskEventType::PassAssignLevel, 1)));
}

// A stream's classes, declared types and values, without what each writer may choose for itself: ids, the
// capacities of collections and their counts of changes, and a date's time zone.
void Describe(const nrbf::Graph& graph, const nrbf::Value& value, std::string& text,
              size_t count = SIZE_MAX) {
  const auto describeType = [](const nrbf::DeclaredType& type) {
    return fmt::format("{}:{}:{}", static_cast<int>(type.kind), static_cast<int>(type.primitive),
                       type.className);
  };
  if (value.kind != nrbf::Value::Kind::Node) {
    // The mask drops a date's time zone. It is applied to every plain value, as the kind alone
    // does not tell a date from a number.
    text += value.IsNull() ? "null\n" : fmt::format("{}\n", value.bits & nrbf::kDateTicksMask);
    return;
  }
  // For a node, bits is its index in the graph. Visited nodes are not remembered, so a shared
  // object reads the same as two equal copies, and the graph must have no cycles or this would not
  // end.
  const nrbf::Node& node = graph[value.bits];
  // An array's lengths stay out of the text, because for a collection they are its capacity.
  text += fmt::format("{} {} {} {}\n", static_cast<int>(node.kind), node.text, describeType(node.elementType),
                      node.layout ? node.layout->name : "");
  for (size_t i = 0; i < std::min(count, node.values.size()); ++i) {
    const std::string name = node.layout ? node.layout->members[i].name : "";
    // Comes before the skip below, so even a member whose value is ignored must be there with the
    // same type.
    if (node.layout) text += name + " " + describeType(node.layout->members[i].type) + "\n";
    // Only system collections have their bookkeeping skipped; a game class's own member called
    // Version is still compared.
    const bool isSystem = node.layout && node.layout->library == nrbf::Library::System;
    if (isSystem && (name == "_version" || name == "Version" || name == "HashSize")) continue;
    // A list keeps its items first and its size second, so values[1] limits how much of _items is
    // described. With 2 items in an array of 4, the two spare slots are left out.
    Describe(graph, node.values[i], text, name == "_items" ? node.values[1].bits : SIZE_MAX);
  }
}

template <class Record>
void ExpectWrittenAsRead(const std::string& key) {
  const Bytes theirs = SampleStream(key);
  std::string expected, actual;
  Describe(nrbf::ReadStream(theirs), nrbf::Value::OfNode(0), expected);
  // Goes through the record, not just the graph, so a value that the record fails to keep shows up
  // as a difference.
  Describe(nrbf::ReadStream(EnCode(*DeCode<Record>(theirs))), nrbf::Value::OfNode(0), actual);
  EXPECT_EQ(actual, expected) << key;
}

TEST(SampleStreams, AreWrittenBackInTheSameFormsWithEveryValue) {
  ExpectWrittenAsRead<UserData>("User_Data");
  ExpectWrittenAsRead<GarageData>("Garage_Data");
  ExpectWrittenAsRead<LevelProgressData>("LevelProgress_Data");
  ExpectWrittenAsRead<ShopData>("Shop_Data");
  ExpectWrittenAsRead<TaskData>("Task_Data");
}

// Overwrites the first match in a copy, leaving the caller's bytes alone. Both texts must be
// equally long: nothing is moved or resized, so a longer one would run over the bytes that follow.
Bytes Replaced(Bytes bytes, std::string_view from, std::string_view to) {
  // The cast lets bytes above 0x7f match where char is signed; as a uint8_t, 0xff would be
  // compared as 255 with -1.
  const auto found =
      std::ranges::search(bytes, from, {}, [](uint8_t byte) { return static_cast<char>(byte); });
  EXPECT_FALSE(found.empty()) << from;
  if (!found.empty()) std::ranges::copy(to, found.begin());
  return bytes;
}

TEST(Streams, AnUnknownMemberIsSkippedAndAMissingOneKeepsItsDefault) {
  // Each renaming tests both halves: the new name is unknown to the record, and the old one is
  // missing from the stream. Coin is untouched and must still be read as 45.
  Bytes bytes = Replaced(SampleStream("LevelProgress_Data"), "_expLevel", "_whatever");
  bytes = Replaced(Replaced(bytes, "_useEquipDatas", "_somethingElse"), "_name", "_nome");
  const auto run = DeCode<LevelProgressData>(bytes);
  EXPECT_EQ(std::tuple(run->Name, run->ExpLevel(), run->Coin()), std::tuple("LevelProgress_Data", 1, 45));
  EXPECT_TRUE(run->GetUseEquipDatas().empty());
}

TEST(Streams, WhatIsNotTheRecordAskedForIsRefused) {
  using namespace std::string_view_literals;
  const Bytes sound = SampleStream("LevelProgress_Data");
  // Texts with zero bytes need the sv suffix, or they would end at the first zero. The 0x0c before
  // UseEquipData is its length, 12, which keeps the match off longer names that contain it. The 5
  // by 7 grid still has 35 cells, so only a check of its shape can refuse it. The huge array has
  // to be refused by its lengths, as a failed allocation would throw something other than
  // FormatError.
  const std::pair<const char*, Bytes> cases[] = {
      {"another root", SampleStream("User_Data")},
      {"another library", Replaced(sound, "HotUpdate", "Elsewhere")},
      {"another class inside", Replaced(sound, "\x0cUseEquipData\x06"sv, "\x0cUseEquipBomb\x06"sv)},
      {"a member of another type", Replaced(sound, "\x08\x08\x0b\x0b\x0b"sv, "\x0b\x08\x0b\x0b\x0b"sv)},
      {"an unknown reference", Replaced(sound, "\x09\x0f\0\0\0"sv, "\x09\x7f\0\0\0"sv)},
      {"a grid of 5 by 7", Replaced(sound, "\x07\0\0\0\x05\0\0\0"sv, "\x05\0\0\0\x07\0\0\0"sv)},
      {"a huge array", Replaced(sound, "\x07\0\0\0\x05\0\0\0"sv, "\xff\xff\xff\x7f\xff\xff\xff\x7f"sv)},
      {"no end", Bytes(sound.begin(), sound.end() - 1)},
      {"nothing", {}},
  };
  for (const auto& [what, bytes] : cases)
    EXPECT_THROW(DeCode<LevelProgressData>(bytes), nrbf::FormatError) << what;
}

TEST(Streams, NestingAndSharingCannotMakeASmallStreamCostly) {
  using Kind = nrbf::Node::Kind;
  const auto link =
      std::make_shared<nrbf::ClassLayout>(nrbf::ClassLayout{"Link", nrbf::Library::Game, {{"next"}}});
  nrbf::Graph chain;
  // Node i - 1 holds node i, so nodes 0 to 98 nest one inside the next, and the string added after
  // the loop is node 99, the end of the chain.
  for (size_t i = 1; i < 100; ++i)
    chain.push_back({.kind = Kind::Struct, .layout = link, .values = {nrbf::Value::OfNode(i)}});
  chain.push_back({Kind::String});
  chain.front().kind = Kind::Instance;
  EXPECT_THROW(nrbf::ReadStream(nrbf::WriteStream(chain)), nrbf::FormatError);

  // A thousand references to one piece whose square has a very long name.
  nrbf::Graph run = nrbf::ReadStream(SampleStream("LevelProgress_Data"));
  // The name is stored once, however many references lead to it, so the stream stays small while
  // the decoded pieces would need some 1000 times 10,000 characters.
  std::ranges::find(run, "Item0-0", &nrbf::Node::text)->text.resize(10'000);
  nrbf::Node& list = run[run[0].values[3].bits];
  nrbf::Node& items = run[list.values[0].bits];
  // The list's size, the array's length and the number of slots must agree, or the stream could be
  // refused for that instead. The first item is copied because assign must not be given a
  // reference into the vector it refills.
  items.values.assign(list.values[1].bits = items.lengths[0] = 1000, nrbf::Value(items.values[0]));
  // The message is checked too, so that a FormatError with another cause does not pass.
  EXPECT_THAT([&] { DeCode<LevelProgressData>(nrbf::WriteStream(run)); },
              testing::ThrowsMessage<nrbf::FormatError>(testing::HasSubstr("expands")));
}

}  // namespace

}  // namespace tarnwick
