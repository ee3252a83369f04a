#include <signal.h>
#include <sys/resource.h>

#include "data/db/db_extension.h"
#include "data/db/local_db_manager.h"
#include "data/db/sample_streams.h"
#include "data/db/save_file.h"
#include "data/hub_test.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "data/records/time_data.h"
#include "engine/core/application.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/stored_settings.h"

namespace tarnwick {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

// The save alone, without hubs.
class SaveTest : public test::EngineTest {
 protected:
  SaveTest() { Modules().Create<LocalDbManager>(); }

  static LocalDbManager& Db() { return LocalDbManager::Ins(); }
  std::filesystem::path SavePath() const { return DataFolder() / SaveFile::kFileName; }
  void RunSql(const char* sql) { Database(SavePath()).Execute(sql); }

  static std::shared_ptr<UserData> Wallet(const std::string& key, int coins) {
    std::shared_ptr<UserData> wallet;
    LoadOrCreate(wallet, key);
    wallet->SetCoinNum(coins);
    return wallet;
  }

  // What another reader of the file finds; -1 for nothing.
  int StoredCoins(const std::string& key) {
    const auto node = SaveFile(DataFolder()).Find(key);
    return node ? SerializationTool::DeCode<UserData>(node->Data)->CoinNum() : -1;
  }
};

TEST_F(SaveTest, ChangesAreWrittenInOrderAfterAFifthOfASecondEvenWhileTimeStandsStill) {
  Time::SetScale(0);
  const auto second = Wallet("B", 1);
  Wallet("A", 2);
  second->SetCoinNum(3);
  RunFor(0.15f);
  EXPECT_EQ(StoredCoins("B"), -1);
  RunFor(0.1f);
  EXPECT_EQ(StoredCoins("B"), 3);
  EXPECT_THAT(Db().GetDataListNameDictionary().Keys(), ElementsAre("B", "A"));

  const auto id = SaveFile(DataFolder()).Find("B")->ObjId;
  Db().SaveData(Wallet("B", 4));
  EXPECT_EQ(StoredCoins("B"), 4);
  EXPECT_EQ(SaveFile(DataFolder()).Find("B")->ObjId, id);
  EXPECT_NE(SaveFile(DataFolder()).Find("A")->ObjId, id);
}

TEST_F(SaveTest, PausingQuittingAndEndingEachFlush) {
  const auto wallet = Wallet("A", 1);
  App().SetPaused(true);
  EXPECT_EQ(StoredCoins("A"), 1);
  wallet->SetCoinNum(2);
  App().RequestQuit();
  EXPECT_EQ(StoredCoins("A"), 2);
  wallet->SetCoinNum(3);
  Restart();
  EXPECT_EQ(StoredCoins("A"), 3);
}

TEST_F(SaveTest, AFlushThatFailsHalfWayWritesNothingAndIsRetried) {
  RunSql(
      "CREATE TRIGGER Refuse BEFORE INSERT ON DbNode WHEN NEW.Name = 'B' BEGIN SELECT RAISE(FAIL, 'no'); "
      "END");
  Wallet("A", 1);
  Wallet("B", 2);
  Db().Flush();
  EXPECT_THAT(TakeErrors(), ElementsAre("LOL saveData error = no"));
  EXPECT_EQ(StoredCoins("A"), -1);
  RunSql("DROP TRIGGER Refuse");
  Db().Flush();
  EXPECT_EQ(std::pair(StoredCoins("A"), StoredCoins("B")), std::pair(1, 2));
}

TEST_F(SaveTest, AFullDiskLosesNothing) {
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{0, usual.rlim_max};
  const auto handler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Wallet("A", 1);
  RunFor(0.5f);
  setrlimit(RLIMIT_FSIZE, &usual);
  signal(SIGXFSZ, handler);

  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(2), Each(StartsWith("LOL saveData error = "))));
  RunFor(0.25f);
  EXPECT_EQ(StoredCoins("A"), 1);
}

TEST_F(SaveTest, ARecordThatCannotBeEncodedIsLeftOut) {
  NewRecord<BaseDB>("Odd")->OnChangeProperty();
  Wallet("A", 1);
  RunFor(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("LOL saveData error = ")));
  EXPECT_THAT(SaveFile(DataFolder()).Names(), ElementsAre("A"));
}

TEST_F(SaveTest, AKeyThatTheDatabaseFailedToReadIsNeverOverwritten) {
  Db().SaveData(Wallet("A", 500));
  RunSql("ALTER TABLE DbNode RENAME TO Away");
  Wallet("A", 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("LOL GetData Error = ")));
  RunSql("ALTER TABLE Away RENAME TO DbNode");
  Db().SaveData(Wallet("B", 1));
  EXPECT_EQ(std::pair(StoredCoins("A"), StoredCoins("B")), std::pair(500, 1));
}

TEST_F(SaveTest, BytesThatCannotBeUsedArePutAsideBeforeDefaultsReplaceThem) {
  const test::Bytes damaged[] = {{1, 2, 3}, test::SampleStream("User_Data")};  // The second has another name.
  for (int copy = 1; const auto& bytes : damaged) {
    SaveFile(DataFolder()).Write(std::array{DbNode{.Name = "A", .Data = bytes}});
    Db().SaveData(Wallet("A", 7));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("LOL GetData Error = ")));
    EXPECT_EQ(test::ReadBytes(DataFolder() / Format("A.{0}.unreadable", copy++)), bytes);
    EXPECT_EQ(StoredCoins("A"), 7);
  }
}

TEST_F(SaveTest, ErasingLeavesNothingAndWritesNothingMore) {
  Service<StoredSettings>().SetString("Uid", "u1");
  EXPECT_EQ(UserData().Uid(), "u1");
  Db().SaveData(Wallet("A", 1));
  Db().SaveData(Wallet("B'; --", 1));
  Db().Delete("B'; --");
  EXPECT_THAT(SaveFile(DataFolder()).Names(), ElementsAre("A"));

  Wallet("C", 1);
  Db().ClearData();
  Wallet("D", 1);
  Restart();
  EXPECT_THAT(SaveFile(DataFolder()).Names(), IsEmpty());
  EXPECT_EQ(UserData().Uid(), "");
}

TEST_F(SaveTest, AFileThatCannotBeOpenedStopsTheGameAndIsLeftAlone) {
  Db().SaveData(Wallet("A", 1));
  Restart();
  test::Bytes damaged = test::ReadBytes(SavePath());
  std::fill(damaged.begin() + std::ssize(damaged) / 4, damaged.end(), 0xee);
  for (const auto& bytes : {damaged, test::Bytes(5000, 'x')}) {
    std::ofstream(SavePath(), std::ios::binary) << std::string(bytes.begin(), bytes.end());
    EXPECT_THAT([] { Modules().Create<LocalDbManager>(); },
                ThrowsMessage<FatalError>(HasSubstr("cannot be opened")));
    Restart();
    EXPECT_EQ(test::ReadBytes(SavePath()), bytes);
  }
}

TEST_F(SaveTest, ASecondCopyOfTheGameIsRefused) {
  EXPECT_THAT([] { DataFolderLock(); }, ThrowsMessage<FatalError>(HasSubstr("another copy")));
}

}  // namespace

}  // namespace tarnwick
