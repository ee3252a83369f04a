/*
 * Runs the save through queued changes, failed writes, full disks and damaged files, and checks
 * what is on the disk afterwards. SaveTest starts with a LocalDbManager, changes records through
 * it, and reads them back with a separate SaveFile, so that a value still in memory is not taken
 * for a stored one. Restart ends the manager, writing what is queued; a test that goes on with the
 * game must then create one again. DamagedSaveTest uses that gap: it writes three records,
 * restarts, changes the bytes or rows while no manager runs, and creates the manager to see it
 * repair, put aside or refuse the file. TakeErrors must account for the errors that a test
 * provokes.
 */
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/db/db_extension.h"
#include "data/db/local_db_manager.h"
#include "data/db/sample_streams.h"
#include "data/db/save_file.h"
#include "data/db/small_disk.h"
#include "data/fake_presenter.h"
#include "data/hub_test.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/user_hub.h"
#include "data/records/time_data.h"
#include "engine/core/application.h"
#include "engine/platform/notification_center.h"
#include "engine/storage/data_folder_lock.h"
#include "engine/storage/stored_settings.h"

namespace tarnwick {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

// The save alone, without hubs.
class SaveTest : public test::EngineTest {
 protected:
  // Gives a test its first manager. Tests that need the folder without an open save call Restart
  // first and create another when they are ready.
  SaveTest() { Modules().Create<LocalDbManager>(); }

  static LocalDbManager& Db() { return LocalDbManager::Ins(); }
  std::filesystem::path SavePath() const { return DataFolder() / SaveFile::kFileName; }
  // Uses a connection of its own that lasts for this one statement and goes past the manager,
  // whose records in memory know nothing of the change.
  void RunSql(const char* sql) { Database(SavePath()).Execute(sql); }

  static std::shared_ptr<UserData> Wallet(const std::string& key, int coins) {
    // Loads the record of that key or begins a new one, then marks it as changed by setting its
    // coins. That queues the write but does not do it: the disk changes at a flush, at SaveData,
    // or once the delay has passed. The caller may go on changing the returned record, and those
    // changes are queued too.
    std::shared_ptr<UserData> wallet;
    LoadOrCreate(wallet, key);
    wallet->SetCoinNum(coins);
    return wallet;
  }

  // What another reader of the file finds; -1 for nothing.
  int StoredCoins(const std::string& key) {
    // Opens the file anew at each call, so it sees what was committed and not what the manager
    // holds. As -1 differs from a stored 0, a missing record cannot pass for an empty wallet.
    const auto node = SaveFile(DataFolder()).Find(key);
    return node ? SerializationTool::DeCode<UserData>(node->Data)->CoinNum() : -1;
  }
};

TEST_F(SaveTest, ChangesAreWrittenInOrderAfterAFifthOfASecondEvenWhileTimeStandsStill) {
  // With scaled time stopped, the write below can come about only if its delay is counted in
  // unscaled time.
  Time::SetScale(0);
  // B is changed, then A, then B again. The later change neither moves B behind A nor gets a write
  // of its own: the one flush stores 3.
  const auto second = Wallet("B", 1);
  Wallet("A", 2);
  second->SetCoinNum(3);
  // 0.15 s is short of the fifth of a second, and the further 0.1 s makes 0.25 s, which is past
  // it.
  RunFor(0.15f);
  EXPECT_EQ(StoredCoins("B"), -1);
  RunFor(0.1f);
  EXPECT_EQ(StoredCoins("B"), 3);
  EXPECT_THAT(Db().GetDataListNameDictionary().Keys(), ElementsAre("B", "A"));

  // SaveData writes at once, with no time passing, and must update the row in place: B keeps its
  // ObjId, which differs from A's.
  const auto id = SaveFile(DataFolder()).Find("B")->ObjId;
  Db().SaveData(Wallet("B", 4));
  EXPECT_EQ(StoredCoins("B"), 4);
  EXPECT_EQ(SaveFile(DataFolder()).Find("B")->ObjId, id);
  EXPECT_NE(SaveFile(DataFolder()).Find("A")->ObjId, id);
}

// Sets a new number before each of the three events, so a flush that was left out shows as the
// number before it. The change made after the request to quit must still reach the disk when the
// game ends.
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
  // RAISE(FAIL) stops the statement but neither undoes earlier changes nor ends the transaction.
  // A's row, written before B's, would therefore stay unless the manager rolls the transaction
  // back itself.
  RunSql(
      "CREATE TRIGGER Refuse BEFORE INSERT ON DbNode WHEN NEW.Name = 'B' BEGIN SELECT RAISE(FAIL, 'no'); "
      "END");
  Wallet("A", 1);
  Wallet("B", 2);
  Db().Flush();
  Db().Flush();
  // Two flushes failed for the same reason, yet one error is logged.
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("LOL saveData error = no.")));
  EXPECT_EQ(StoredCoins("A"), -1);
  RunSql("DROP TRIGGER Refuse");
  // Nothing has changed since the failure, so this flush succeeds only if both records stayed in
  // the queue.
  Db().Flush();
  EXPECT_EQ(std::pair(StoredCoins("A"), StoredCoins("B")), std::pair(1, 2));
  EXPECT_THAT(LogLines().back(), HasSubstr("written again"));
}

TEST_F(SaveTest, AFullDiskLosesNothing) {
  // A size limit of 0 makes writes that would grow a file fail, much as a full disk does. SIGXFSZ
  // must be ignored, since its default action ends the process. The hard limit is left alone, so
  // that the soft one can be raised again.
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{0, usual.rlim_max};
  const auto handler = signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  Wallet("A", 1);
  // Longer than the delay before a write, so the flush falls within the time of the limit.
  RunFor(0.5f);
  // Limit and handler go back before the first expectation, so that the rest of the test, and the
  // tests after it, can write again.
  setrlimit(RLIMIT_FSIZE, &usual);
  signal(SIGXFSZ, handler);

  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("LOL saveData error = ")));
  RunFor(0.25f);
  EXPECT_EQ(StoredCoins("A"), 1);
}

TEST_F(SaveTest, TheLogStaysSmallAndIsEmptiedAtTheEnd) {
  const auto wallet = Wallet("A", 0);
  // 3000 items, numbered 100 to 3099, make the record large. It is rewritten 300 times below, so a
  // log that kept each copy would outgrow the 512 KiB allowed.
  for (int item = 100; item < 3100; ++item) wallet->ItemDic().emplace(item, item);
  const std::filesystem::path log = SavePath().string() + "-wal";
  uintmax_t longest = 0;
  for (int coins = 1; coins <= 300; ++coins) {
    wallet->SetCoinNum(coins);
    Db().Flush();
    longest = std::max(longest, std::filesystem::file_size(log));
  }
  EXPECT_LT(longest, 512u << 10);
  App().RequestQuit();
  // The log is emptied but still there: file_size would throw if the file were gone.
  EXPECT_EQ(std::filesystem::file_size(log), 0u);
  EXPECT_EQ(StoredCoins("A"), 300);
}

// A disk that fills up while the game runs, and is then freed.
TEST_F(SaveTest, AFullDiskLosesNothingAndIsToldOnceEachTime) {
  // The first manager has to end before the small disk takes the folder's place, or it would go on
  // with a file outside that disk.
  Restart();
  test::SmallDisk disk(DataFolder(), "1m");
  if (!disk.IsMounted()) GTEST_SKIP() << disk.Reason();
  Modules().Create<LocalDbManager>();
  HubPresenter::Install(std::make_unique<test::FakePresenter>());
  auto& presenter = static_cast<test::FakePresenter&>(HubPresenter::Ins());
  const auto wallet = Wallet("A", 0);
  int coins = 0;
  // One spell of a full disk. In the first, coins goes from 0 to 20 while the disk keeps 0; in the
  // second, from 20 to 40 while it keeps 20. Hence the stored number is `coins - 20` both times.
  const auto playWhileFull = [&] {
    App().SetPaused(true);  // which empties the log, so that the next write needs more of the disk
    App().SetPaused(false);
    disk.Fill();
    // Each turn lasts 0.25 s, longer than the delay before a write, so the writing has time to
    // fail again and again. One error line and one notice must cover them all.
    for (int flush = 0; flush < 20; ++flush) {
      wallet->SetCoinNum(++coins);
      RunFor(0.25f);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("LOL saveData error = database or disk is full.")));
    EXPECT_EQ(presenter.saveNotice, SaveNotice::DiskFull);
    EXPECT_EQ(StoredCoins("A"), coins - 20);
  };

  playWhileFull();
  presenter.saveNotice.reset();  // as the player's OK does
  // A further second on the full disk, after the player has closed the notice. Were it shown
  // again, saveNoticesShown would pass 2 below.
  RunFor(1);
  disk.Free();
  RunFor(0.25f);
  EXPECT_EQ(StoredCoins("A"), coins);
  EXPECT_THAT(LogLines().back(), HasSubstr("written again"));

  // This time nobody closes the notice, so it must go by itself when the write succeeds.
  playWhileFull();
  disk.Free();
  RunFor(0.25f);
  EXPECT_FALSE(presenter.saveNotice) << "the notice outlived the trouble";
  EXPECT_EQ(presenter.saveNoticesShown, 2);
  // Two troubles, each with a line at its start and one at its end, make 4. More would mean that
  // repeated failures were logged too.
  const auto saved = std::ranges::count_if(
      LogLines(), [](const std::string& line) { return line.find("save") != std::string::npos; });
  EXPECT_EQ(saved, 4) << "a line as each trouble begins and another as it ends";
  Restart();
  EXPECT_EQ(StoredCoins("A"), coins);
}

// The answer to the reminders' question, which the settings file keeps, taken on a full disk.
TEST_F(SaveTest, AnAnswerThatCannotBeStoredIsKeptAndToldOnce) {
  Restart();
  test::SmallDisk disk(DataFolder(), "1m");
  if (!disk.IsMounted()) GTEST_SKIP() << disk.Reason();
  // Puts an answer on the disk that differs from the last one given below, so the final check can
  // tell a stored answer from this old one.
  Notifications().SetPermission(NotificationPermission::Denied);
  Restart();  // which ends the settings' log, so that the next write needs more of the disk
  EXPECT_EQ(Notifications().Permission(), NotificationPermission::Denied);
  disk.Fill();
  const auto answers = {NotificationPermission::Allowed, NotificationPermission::Denied,
                        NotificationPermission::Allowed};
  // Fifteen answers in all, and each is in force at once although it cannot be stored. The error
  // comes once for the lot.
  for (int tap = 0; tap < 5; ++tap) {
    for (const auto answer : answers) {
      Notifications().SetPermission(answer);
      EXPECT_EQ(Notifications().Permission(), answer);
    }
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("settings.db"), HasSubstr("full"))));
  disk.Free();
  // Storing another setting takes the waiting answer with it: after the restart both are there,
  // though the answer was not given again.
  Service<StoredSettings>().SetString("Uid", "u1");
  EXPECT_THAT(LogLines().back(), HasSubstr("written again"));
  Restart();
  EXPECT_EQ(Notifications().Permission(), NotificationPermission::Allowed);
  EXPECT_EQ(Service<StoredSettings>().GetString("Uid"), "u1");
}

// Written by the game as a player would, then changed as a failing disk or another program changes it.
class DamagedSaveTest : public SaveTest {
 protected:
  // Leaves three records of 500 coins and no manager, so that a test may edit the file directly.
  // The tests rely on the rows being in this order.
  DamagedSaveTest() {
    for (const char* key : {"Alpha_Data", "Beta_Data", "User_Data"}) Db().SaveData(Wallet(key, 500));
    Restart();
  }

  // The offset in the file of the page with that number.
  int64_t PageAt(int64_t page) const { return (page - 1) * 4096; }

  int64_t RootPageOf(const char* name) {
    // SQLite names the indexes that it makes for unique columns sqlite_autoindex_, then the table
    // and a number. The tests use number 2 of DbNode as the index of names. The name must be in
    // the schema, for the result of Step is not looked at.
    auto row = Database(SavePath()).Prepare("SELECT rootpage FROM sqlite_schema WHERE name = ?");
    row.Bind(std::string_view(name)).Step();
    return row.Integer(0);
  }

  // Changes the first copy of those bytes in the part of the file from `from` on.
  void Damage(const test::Bytes& found, const test::Bytes& replacement, int64_t from = 0) {
    // Works on the whole file in memory and writes it back. The replacement should be as long as
    // what it replaces, so that nothing beside it is overwritten. A name occurs both in its row
    // and in the index, and `from` picks the copy. If the bytes are not found, the assertion fails
    // and leaves this function, but not the test that called it.
    test::Bytes file = test::ReadBytes(SavePath());
    const auto at = std::search(file.begin() + from, file.end(), found.begin(), found.end());
    ASSERT_NE(at, file.end());
    std::copy(replacement.begin(), replacement.end(), at);
    std::ofstream(SavePath(), std::ios::binary) << std::string(file.begin(), file.end());
  }
  static test::Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }
};

TEST_F(DamagedSaveTest, DamagedIndexesAreRebuiltAndTheFileAsItWasIsKept) {
  // Changes the name in the index and leaves the row as it was, so a search by name misses a
  // record that is still there.
  Damage(BytesOf("Beta_Data"), BytesOf("Beta_Datb"), PageAt(RootPageOf("sqlite_autoindex_DbNode_2")));
  const test::Bytes damaged = test::ReadBytes(SavePath());
  Modules().Create<LocalDbManager>();
  EXPECT_THAT(LogLines(), Contains(HasSubstr("save.db.1.before-repair")));
  EXPECT_EQ(test::ReadBytes(DataFolder() / "save.db.1.before-repair"), damaged);

  const auto found = Db().GetData<UserData>("Beta_Data");
  ASSERT_TRUE(found) << "the record was not found through its name";
  EXPECT_EQ(found->CoinNum(), 500);
  // A repaired index must lead this save to the existing row. Otherwise Names would list Beta_Data
  // twice.
  Db().SaveData(Wallet("Beta_Data", 7));
  EXPECT_THAT(SaveFile(DataFolder()).Names(), ElementsAre("Alpha_Data", "Beta_Data", "User_Data"));
  EXPECT_EQ(StoredCoins("Beta_Data"), 7);
}

// The pages of an index, rather than its entries: a tree that its check can no longer walk.
TEST_F(DamagedSaveTest, DamagedIndexPagesAreRebuiltFromTheRows) {
  // The undamaged file is written back for each case, so damage does not add up from one to the
  // next.
  const test::Bytes whole = test::ReadBytes(SavePath());
  const int64_t names = RootPageOf("sqlite_autoindex_DbNode_2");
  const int64_t checksums = RootPageOf("sqlite_autoindex_DbNodeHash_1");
  // Offsets count from the start of a b-tree page. Byte 0 is its kind, and 0x0d marks a leaf of a
  // table, not of an index. Bytes 3 and 4 are the number of cells, high byte first, so 0x0040
  // claims 64. The pointers to the cells begin at byte 8 of a leaf, and 0xfff0 is 65520, far
  // beyond a page of 4096 bytes.
  const struct {
    const char* name;
    int64_t page;
    int offset;
    test::Bytes bytes;
  } cases[] = {
      {"names: a page of another kind", names, 0, {0x0d}},
      {"names: more cells than the page holds", names, 3, {0x00, 0x40}},
      {"names: a cell beyond the page", names, 8, {0xff, 0xf0}},
      {"names: all zeros", names, 0, test::Bytes(4096, 0)},
      {"checksums: all zeros", checksums, 0, test::Bytes(4096, 0)},
  };
  for (const auto& [name, page, offset, bytes] : cases) {
    SCOPED_TRACE(name);
    test::Bytes damaged = whole;
    std::ranges::copy(bytes, damaged.begin() + PageAt(page) + offset);
    std::ofstream(SavePath(), std::ios::binary) << std::string(damaged.begin(), damaged.end());
    Modules().Create<LocalDbManager>();
    // The copy must equal the damaged file byte for byte, so it has to be taken before the repair
    // writes anything.
    EXPECT_EQ(test::ReadBytes(DataFolder() / "save.db.1.before-repair"), damaged);
    for (const char* key : {"Alpha_Data", "Beta_Data", "User_Data"}) {
      const auto found = Db().GetData<UserData>(key);
      ASSERT_TRUE(found) << key;
      EXPECT_EQ(found->CoinNum(), 500);
    }
    // A repair that saves all the records is no error.
    EXPECT_THAT(TakeErrors(), IsEmpty());
    Db().SaveData(Wallet("Beta_Data", 7));
    Restart();
    EXPECT_THAT(SaveFile(DataFolder()).Names(), ElementsAre("Alpha_Data", "Beta_Data", "User_Data"));
    EXPECT_EQ(StoredCoins("Beta_Data"), 7);
    EXPECT_TRUE(SaveFile(DataFolder()).Find("Beta_Data")->StoredChecksum) << "the checksums were not kept";
    // Takes the copies away so that the next case gets number 1 again. remove does not mind if
    // there is no log.
    std::filesystem::remove(DataFolder() / "save.db.1.before-repair");
    std::filesystem::remove(DataFolder() / "save.db.1.before-repair-wal");
  }
}

// The index of names agrees with the rows once it is rebuilt, and the record is found by its checksum.
TEST_F(DamagedSaveTest, ARecordWhoseNameWasDamagedIsStillFound) {
  // The length is given because the literal holds zero bytes, at the first of which it would
  // otherwise end. In the row the stream comes straight after the name, since SQLite keeps a
  // version of 1 in the row's header without a byte of its own. Name and stream start together
  // thus match the row and not the index.
  const std::string streamStart("\x00\x01\x00\x00\x00", 5);
  Damage(BytesOf("Beta_Data" + streamStart), BytesOf("Beta_Datb" + streamStart));
  Modules().Create<LocalDbManager>();
  const auto found = Db().GetData<UserData>("Beta_Data");
  ASSERT_TRUE(found) << "the record was lost with its name";
  EXPECT_EQ(found->CoinNum(), 500);
  // The log names both the key that was asked for and the damaged name under which the record lay.
  EXPECT_THAT(LogLines(), Contains(AllOf(HasSubstr("Beta_Data"), HasSubstr("Beta_Datb"))));
  EXPECT_EQ(Db().GetData<UserData>("Alpha_Data")->CoinNum(), 500);
  EXPECT_EQ(Db().GetData<UserData>("Gamma_Data"), nullptr) << "a key was found under another's name";
  // A record found in this way must also be saved under its right name, or the change would be
  // lost at the next start.
  found->SetCoinNum(501);
  Restart();
  EXPECT_EQ(StoredCoins("Beta_Data"), 501);
}

TEST_F(DamagedSaveTest, ChangedBytesArePutAsideAndNamedWhileAnotherProgramsChangesAreRead) {
  const test::Bytes intact = SaveFile(DataFolder()).Find("Beta_Data")->Data;
  test::Bytes changed = intact;
  // One flipped bit keeps the length, so the row and the database stay well formed and just the
  // content is wrong.
  changed[changed.size() / 2] ^= 0x10;
  Damage(intact, changed);
  const test::Bytes edited = test::SampleStream("User_Data");
  // This change goes through SQL and not into the file's bytes, as an editor of databases would
  // make it. The new stream is a valid one and must be accepted, unlike the flipped bit above.
  Database(SavePath())
      .Prepare("UPDATE DbNode SET Data = ? WHERE Name = 'User_Data'")
      .Bind(std::span<const uint8_t>(edited))
      .Step();
  Modules().Create<LocalDbManager>();

  EXPECT_EQ(Db().GetData<UserData>("Beta_Data"), nullptr);
  const std::filesystem::path kept = DataFolder() / "Beta_Data.1.unreadable";
  EXPECT_THAT(TakeErrors(),
              ElementsAre(AllOf(StartsWith("LOL GetData Error = "), HasSubstr("Beta_Data starts afresh"),
                                HasSubstr(kept.string()))));
  EXPECT_EQ(test::ReadBytes(kept), changed);
  EXPECT_EQ(Db().GetData<UserData>("User_Data")->CoinNum(),
            SerializationTool::DeCode<UserData>(edited)->CoinNum());
  EXPECT_EQ(Db().GetData<UserData>("Alpha_Data")->CoinNum(), 500);
}

TEST_F(DamagedSaveTest, ARecordOfANewerGameStopsItUnlessDamageMadeItSo) {
  // Taken before the update, to be put back further down. The same row with Version 2 is refused
  // as newer without this checksum and taken for damage with it.
  const auto checksum = SaveFile(DataFolder()).Find("Beta_Data")->StoredChecksum.value();
  RunSql("UPDATE DbNode SET Version = 2 WHERE Name = 'Beta_Data'");
  const test::Bytes newer = test::ReadBytes(SavePath());
  EXPECT_THAT([] { Modules().Create<LocalDbManager>(); },
              ThrowsMessage<FatalError>(AllOf(HasSubstr(SavePath().string()), HasSubstr("Beta_Data"),
                                              HasSubstr("newer"), HasSubstr("left as it is"))));
  // A refused start must not have touched the file, not even to prepare it for use.
  Restart();
  EXPECT_EQ(test::ReadBytes(SavePath()), newer);

  // The checksum that the game wrote with version 1 tells that the 2 is damage.
  Database(SavePath())
      .Prepare("INSERT INTO DbNodeHash SELECT ObjId, ? FROM DbNode WHERE Name = 'Beta_Data'")
      .Bind(static_cast<int64_t>(checksum))
      .Step();
  // Now the game starts: the damaged record is given up and reported, where a newer one stopped
  // everything.
  Modules().Create<LocalDbManager>();
  EXPECT_EQ(Db().GetData<UserData>("Beta_Data"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("checksum")));
}

// As another program would, or a game killed as it wrote, when `leaveLog`: the change then stays in the log.
void ChangeAsAnotherProgram(const std::filesystem::path& file, const char* sql, bool leaveLog) {
  // A process of its own can end without closing its connection, as a killed game does. The
  // assertions here leave this function and not the calling test.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* connection = nullptr;
    const bool done = sqlite3_open(file.c_str(), &connection) == SQLITE_OK &&
                      sqlite3_exec(connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closing the last connection moves the log into the file and removes it. Without the close,
    // the committed change stays in the log for the next reader.
    if (!leaveLog) sqlite3_close(connection);
    // _exit skips the exit handlers and static destructors that the child has copied from the test
    // process. The status tells the parent whether the SQL worked.
    _exit(done ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_EQ(status, 0) << sql;
}

TEST_F(DamagedSaveTest, ARefusedSaveIsLeftAsItWasWithItsLog) {
  const char* newer = "UPDATE DbNode SET Version = 2 WHERE Name = 'Beta_Data'";
  // `said` is a word that the refusal must contain. The first case also takes the file out of log
  // mode, so the byte comparison would show a start that switched it back before refusing.
  const struct {
    const char* name;
    const char* sql;
    bool leaveLog;
    const char* said;
  } cases[] = {
      {"newer, from a program that keeps no log",
       "PRAGMA journal_mode = DELETE; UPDATE DbNode SET Version = 2", false, "newer"},
      {"newer, from a game killed as it wrote", newer, true, "newer"},
      {"damaged, with a log left by a kill", newer, true, "malformed"},
  };
  const test::Bytes whole = test::ReadBytes(SavePath());
  const std::string log = SavePath().string() + "-wal";
  for (const auto& [name, sql, leaveLog, said] : cases) {
    SCOPED_TRACE(name);
    std::ofstream(SavePath(), std::ios::binary) << std::string(whole.begin(), whole.end());
    ChangeAsAnotherProgram(SavePath(), sql, leaveLog);
    // The damage comes after the SQL, which needs a working file. The first quarter is kept, and
    // with it the header that marks the file as a database.
    if (std::string_view(said) == "malformed") {
      test::Bytes damaged = test::ReadBytes(SavePath());
      std::fill(damaged.begin() + std::ssize(damaged) / 4, damaged.end(), 0xee);
      std::ofstream(SavePath(), std::ios::binary) << std::string(damaged.begin(), damaged.end());
    }
    const test::Bytes file = test::ReadBytes(SavePath());
    const test::Bytes fileLog = leaveLog ? test::ReadBytes(log) : test::Bytes();
    // Makes sure that the case is what it claims to be: a log is there exactly when the change was
    // to stay in it.
    ASSERT_EQ(fileLog.empty(), !leaveLog);
    EXPECT_THAT([] { Modules().Create<LocalDbManager>(); },
                ThrowsMessage<FatalError>(AllOf(HasSubstr(said), HasSubstr("left as it is"))));
    Restart();
    EXPECT_EQ(test::ReadBytes(SavePath()), file);
    // A refusal must neither remove a log that was there nor leave a new one.
    EXPECT_EQ(std::filesystem::exists(log), leaveLog);
    if (leaveLog) {
      EXPECT_EQ(test::ReadBytes(log), fileLog);
    }
    // The next case writes the old file back, and a log or index left from this one would not
    // belong to it.
    std::filesystem::remove(log);
    std::filesystem::remove(SavePath().string() + "-shm");
  }
}

// An earlier copy of the game that did not find a key through a damaged index of names wrote it a second row,
// which the rebuilt index cannot hold. The later row, given the lower ObjId here, is the one it went on with.
TEST_F(DamagedSaveTest, ARecordStoredTwiceKeepsItsNewestRowAndTheOlderBytesAreKept) {
  const test::Bytes older = SaveFile(DataFolder()).Find("Beta_Data")->Data;
  Modules().Create<LocalDbManager>();
  // Encodes a stream with 900 coins, then sets 500 again, so that the restart stores the same
  // bytes as in `older`.
  const auto wallet = Wallet("Beta_Data", 900);
  const test::Bytes newer = SerializationTool::EnCode(*wallet);
  wallet->SetCoinNum(500);
  Restart();
  // Must come before the insert below. With Beta_Data still in the index, the unique constraint
  // would refuse a second row of that name.
  Damage(BytesOf("Beta_Data"), BytesOf("Beta_Datb"), PageAt(RootPageOf("sqlite_autoindex_DbNode_2")));
  std::string hex;
  for (const uint8_t byte : newer) hex += fmt::format("{:02x}", byte);
  ChangeAsAnotherProgram(
      SavePath(), ("INSERT INTO DbNode VALUES(zeroblob(12), 'Beta_Data', 1, x'" + hex + "')").c_str(), false);
  // The other program closed its connection, so the second row is in the file itself and not in a
  // log.
  const test::Bytes damaged = test::ReadBytes(SavePath());

  Modules().Create<LocalDbManager>();
  EXPECT_EQ(test::ReadBytes(DataFolder() / "save.db.1.before-repair"), damaged);
  const std::filesystem::path kept = DataFolder() / "Beta_Data.1.unreadable";
  EXPECT_THAT(LogLines(), Contains(AllOf(HasSubstr("Beta_Data"), HasSubstr(kept.string()))));
  EXPECT_EQ(test::ReadBytes(kept), older);
  EXPECT_EQ(Db().GetData<UserData>("Beta_Data")->CoinNum(), 900);
  EXPECT_THAT(TakeErrors(), IsEmpty());
  Restart();
  // Beta_Data now comes last, because the row that was kept is the one added after the others.
  EXPECT_THAT(SaveFile(DataFolder()).Names(), ElementsAre("Alpha_Data", "User_Data", "Beta_Data"));
  auto orphans =
      Database(SavePath())
          .Prepare("SELECT count(*) FROM DbNodeHash WHERE ObjId NOT IN (SELECT ObjId FROM DbNode)");
  orphans.Step();
  EXPECT_EQ(orphans.Integer(0), 0) << "the older row's checksum was left";
}

// However little room the disk has, a start either mends the file or refuses it as it was, and leaves
// nothing.
TEST_F(DamagedSaveTest, ARepairOnAFullDiskIsWholeOrNone) {
  // Prepares streams with 700 and 900 coins for the same key, as hex for the SQL below. The row of
  // 500 is then stored in the usual way as the oldest.
  Modules().Create<LocalDbManager>();
  std::vector<std::string> rows;
  for (const int coins : {700, 900}) {
    const auto wallet = NewRecord<UserData>("Beta_Data");
    wallet->SetCoinNum(coins);
    std::string hex;
    for (const uint8_t byte : SerializationTool::EnCode(*wallet)) hex += fmt::format("{:02x}", byte);
    rows.push_back(hex);
  }
  Db().Delete("Beta_Data");  // which also takes those two out of the queue
  Db().SaveData(Wallet("Beta_Data", 500));
  const test::Bytes oldest = SaveFile(DataFolder()).Find("Beta_Data")->Data;
  Restart();
  // Three rows of one key, each written when the index of names had lost the one before.
  const int64_t names = PageAt(RootPageOf("sqlite_autoindex_DbNode_2"));
  // Each turn hides the name that the index knows and adds a row, first 700 and then 900. The file
  // ends with three rows of Beta_Data, the newest with 900.
  for (const std::string& row : rows) {
    Damage(BytesOf("Beta_Data"), BytesOf("Beta_Datb"), names);
    ChangeAsAnotherProgram(
        SavePath(), ("INSERT INTO DbNode VALUES(randomblob(12), 'Beta_Data', 1, x'" + row + "')").c_str(),
        false);
  }
  // Held in memory while the folder is emptied and the small disk is put in its place.
  const test::Bytes damaged = test::ReadBytes(SavePath());
  std::filesystem::remove_all(DataFolder());
  std::filesystem::create_directories(DataFolder());
  test::SmallDisk disk(DataFolder(), "1m");
  if (!disk.IsMounted()) GTEST_SKIP() << disk.Reason();
  std::ofstream(SavePath(), std::ios::binary) << std::string(damaged.begin(), damaged.end());
  disk.Fill();
  int refusals = 0;
  for (;; ++refusals) {
    // Ends the test if the start keeps failing. A hundred refusals would have freed 400 KiB.
    ASSERT_LT(refusals, 100) << "a start never succeeded";
    try {
      Modules().Create<LocalDbManager>();
      break;
    } catch (const FatalError& error) {
      EXPECT_THAT(error.what(), HasSubstr("left as it is"));
    }
    Restart();
    EXPECT_EQ(test::ReadBytes(SavePath()), damaged) << refusals;
    // An empty log, and the index to a log, which SQLite may leave when it cannot tidy up, hold nothing.
    std::vector<std::string> folder;
    for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) {
      const std::string name = entry.path().filename().string();
      if (name != "save.db-shm" && (name != "save.db-wal" || entry.file_size() > 0)) folder.push_back(name);
    }
    std::ranges::sort(folder);
    // The filler belongs to the small disk. Half-made copies, put-aside records or a rebuilt file
    // would show up here.
    EXPECT_THAT(folder, ElementsAre("filler", "save.db")) << refusals;
    // Frees little at a time, so that successive starts run out of room at different steps of the
    // repair.
    disk.Free(4096);
  }
  // Without a refusal the test would have shown nothing about a full disk.
  EXPECT_GT(refusals, 0) << "the disk was never too full";
  EXPECT_EQ(Db().GetData<UserData>("Beta_Data")->CoinNum(), 900);
  // The put-aside rows are numbered from the oldest: 500 coins in the first file and 700 in the
  // second.
  EXPECT_EQ(test::ReadBytes(DataFolder() / "Beta_Data.1.unreadable"), oldest);
  EXPECT_EQ(SerializationTool::DeCode<UserData>(test::ReadBytes(DataFolder() / "Beta_Data.2.unreadable"))
                ->CoinNum(),
            700);
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The rebuilt file cannot take the place of one that is mounted where the save is, as a file of its own. Its
// log, which a killed game left, has been moved into it by then.
TEST_F(DamagedSaveTest, ARebuiltFileThatCannotTakeThePlaceIsThrownAway) {
  Damage(BytesOf("Beta_Data"), BytesOf("Beta_Datb"), PageAt(RootPageOf("sqlite_autoindex_DbNode_2")));
  const std::filesystem::path elsewhere = DataFolder().string() + "-elsewhere";
  std::filesystem::copy_file(SavePath(), elsewhere, std::filesystem::copy_options::overwrite_existing);
  // Linux refuses to rename a file onto a mount point, so the repair gets as far as its last step
  // and fails there. Mounting needs rights that the test may not have, hence the skip.
  if (mount(elsewhere.c_str(), SavePath().c_str(), nullptr, MS_BIND, nullptr) != 0)
    GTEST_SKIP() << "no file can be mounted here: " << std::strerror(errno);
  // And a game killed as it wrote left its log.
  ChangeAsAnotherProgram(SavePath(), "UPDATE DbNode SET Version = 1 WHERE rowid = 1", true);
  EXPECT_THAT(
      [] { Modules().Create<LocalDbManager>(); },
      ThrowsMessage<FatalError>(AllOf(HasSubstr("cannot take the place"), HasSubstr("left as it is"))));
  // Ends the game before the mount is taken away. MNT_DETACH works even if something still holds
  // the file, and the folder can be listed and cleaned up afterwards.
  Restart();
  umount2(SavePath().c_str(), MNT_DETACH);
  std::vector<std::string> folder;
  for (const auto& entry : std::filesystem::directory_iterator(DataFolder()))
    folder.push_back(entry.path().filename().string());
  std::ranges::sort(folder);
  EXPECT_THAT(folder, ElementsAre("save.db"))
      << "the log was to be moved into the file, and nothing else left";
  // This copy lies beside the data folder, so clearing that folder would not remove it.
  std::filesystem::remove(elsewhere);
}

TEST_F(SaveTest, ASaveWithoutRecordsIsKeptAsideWhenAGameWasPlayedHere) {
  Db().SaveData(Wallet("A", 1));
  // A sign outside the save that a game was played here. AFirstStartBeginsQuietlyOnAnEmptyFile has
  // no such setting and gets no notice for a file that is just as empty.
  Service<StoredSettings>().SetString("Uid", "u1");
  Restart();
  const test::Bytes whole = test::ReadBytes(SavePath());
  const struct {
    const char* name;
    std::function<void()> damage;
  } cases[] = {
      {"empty", [&] { std::filesystem::resize_file(SavePath(), 0); }},
      {"cut short", [&] { std::filesystem::resize_file(SavePath(), 1); }},
      {"without its table", [&] { RunSql("DROP TABLE DbNode"); }},
  };
  // The copies are left in the folder, so their numbers go from 1 to 3 over the cases.
  for (int copy = 1; const auto& [name, damage] : cases) {
    SCOPED_TRACE(name);
    std::ofstream(SavePath(), std::ios::binary) << std::string(whole.begin(), whole.end());
    damage();
    const test::Bytes before = test::ReadBytes(SavePath());
    Modules().Create<LocalDbManager>();
    HubPresenter::Install(std::make_unique<test::FakePresenter>());
    // The manager was created before there was a presenter, so the notice has to wait until one is
    // installed and a step has run.
    Step();
    const auto& presenter = static_cast<test::FakePresenter&>(HubPresenter::Ins());
    const std::string aside = Format("save.db.{0}.unreadable", copy++);
    EXPECT_EQ(presenter.saveNotice, SaveNotice::EarlierSaveKept);
    EXPECT_EQ(presenter.saveNoticeDetail, aside);
    // True of the files of 0 and 1 bytes. The one without its table is a whole database, and its
    // copy is not compared.
    if (before.size() < 2) {
      EXPECT_EQ(test::ReadBytes(DataFolder() / aside), before);
    }
    // The new save that took the old one's place must work at once.
    Db().SaveData(Wallet("A", 2));
    EXPECT_EQ(StoredCoins("A"), 2);
    Restart();
  }
}

TEST_F(SaveTest, ASaveCutShortStaysWhereItWasWhenNoNewOneCanBeBegun) {
  Db().SaveData(Wallet("A", 1));
  Service<StoredSettings>().SetString("Uid", "u1");
  Restart();
  std::filesystem::resize_file(SavePath(), 1);
  const test::Bytes cut = test::ReadBytes(SavePath());
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  const rlimit full{0, usual.rlim_max};
  const auto handler = signal(SIGXFSZ, SIG_IGN);
  // With no byte to be written, the new save cannot be begun, and the old one must not have been
  // moved away for nothing.
  setrlimit(RLIMIT_FSIZE, &full);
  EXPECT_THAT([] { Modules().Create<LocalDbManager>(); },
              ThrowsMessage<FatalError>(HasSubstr("left as it is")));
  setrlimit(RLIMIT_FSIZE, &usual);
  signal(SIGXFSZ, handler);
  EXPECT_EQ(test::ReadBytes(SavePath()), cut);
  // A copy aside would also take number 1, which the next start is expected to use.
  EXPECT_FALSE(std::filesystem::exists(DataFolder() / "save.db.1.unreadable"));

  Restart();
  Modules().Create<LocalDbManager>();
  EXPECT_EQ(test::ReadBytes(DataFolder() / "save.db.1.unreadable"), cut) << "the next start keeps it aside";
}

TEST_F(SaveTest, AFirstStartBeginsQuietlyOnAnEmptyFile) {
  Restart();
  // Takes the settings away too, so nothing tells of an earlier game.
  std::filesystem::remove_all(DataFolder());
  std::filesystem::create_directories(DataFolder());
  std::ofstream(SavePath()).close();
  Modules().Create<LocalDbManager>();
  HubPresenter::Install(std::make_unique<test::FakePresenter>());
  Step();
  EXPECT_FALSE(static_cast<test::FakePresenter&>(HubPresenter::Ins()).saveNotice);
  // With three files expected, there is no room for a copy put aside.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(DataFolder()), {}), 3) << "save.db, -wal, -shm";
}

TEST_F(SaveTest, ARecordThatCannotBeEncodedIsLeftOut) {
  // Queues a plain BaseDB, which cannot be encoded, ahead of A. It must not hold up the rest of
  // the flush, and its error comes once although a whole second passes.
  NewRecord<BaseDB>("Odd")->OnChangeProperty();
  Wallet("A", 1);
  RunFor(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("LOL saveData error = ")));
  EXPECT_THAT(SaveFile(DataFolder()).Names(), ElementsAre("A"));
}

TEST_F(SaveTest, AKeyThatTheDatabaseFailedToReadIsNeverOverwritten) {
  Db().SaveData(Wallet("A", 500));
  // With the table away the query fails, which is not the same as finding no row.
  RunSql("ALTER TABLE DbNode RENAME TO Away");
  // Gets a fresh record although the disk holds 500 coins. Writing it would destroy them, so this
  // key must stay out of later writes.
  Wallet("A", 0);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("LOL GetData Error = ")));
  RunSql("ALTER TABLE Away RENAME TO DbNode");
  // A is still 500 after this, while other keys are saved as usual.
  Db().SaveData(Wallet("B", 1));
  EXPECT_EQ(std::pair(StoredCoins("A"), StoredCoins("B")), std::pair(500, 1));
}

TEST_F(SaveTest, BytesThatCannotBeUsedArePutAsideBeforeDefaultsReplaceThem) {
  // The first is no stream at all. The second decodes well, but its record is called User_Data and
  // not A.
  const test::Bytes damaged[] = {{1, 2, 3}, test::SampleStream("User_Data")};  // The second has another name.
  for (int copy = 1; const auto& bytes : damaged) {
    // Writes past the manager, which then meets the bytes when Wallet loads the key.
    SaveFile(DataFolder()).Write(std::array{DbNode{.Name = "A", .Data = bytes}});
    Db().SaveData(Wallet("A", 7));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("LOL GetData Error = ")));
    EXPECT_EQ(test::ReadBytes(DataFolder() / Format("A.{0}.unreadable", copy++)), bytes);
    EXPECT_EQ(StoredCoins("A"), 7);
  }
}

// A name read from a damaged file, or a link left in the folder, never leads the bytes out of it.
TEST_F(SaveTest, KeptBytesStayInTheFolder) {
  const test::Bytes bytes{1, 2, 3};
  const std::filesystem::path kept = SaveFile::KeepBytes(DataFolder(), {.Name = "../../Away", .Data = bytes});
  // The name climbs two folders up, yet the file must lie directly in the data folder.
  EXPECT_EQ(kept.parent_path(), DataFolder());
  EXPECT_EQ(test::ReadBytes(kept), bytes);

  const std::filesystem::path link = DataFolder() / "A.1.unreadable";
  // The link's target does not exist, so a check that follows links would call the name free.
  // Number 1 has to count as taken, and the link must stay as it is.
  std::filesystem::create_symlink(DataFolder() / "absent" / "file", link);
  EXPECT_EQ(SaveFile::KeepBytes(DataFolder(), {.Name = "A", .Data = bytes}), DataFolder() / "A.2.unreadable");
  EXPECT_TRUE(std::filesystem::is_symlink(link));
}

TEST_F(SaveTest, ErasingLeavesNothingAndWritesNothingMore) {
  Service<StoredSettings>().SetString("Uid", "u1");
  EXPECT_EQ(UserData().Uid(), "u1");
  Db().SaveData(Wallet("A", 1));
  // The quote and the dashes would end the string and comment out the rest if the key were pasted
  // into the SQL.
  Db().SaveData(Wallet("B'; --", 1));
  Db().Delete("B'; --");
  EXPECT_THAT(SaveFile(DataFolder()).Names(), ElementsAre("A"));

  // C is waiting in the queue when the data is cleared, and D is changed afterwards. Neither may
  // be written, not even by the flush as the game ends.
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
  // One file begins like a database and is ruined further on; the other is 5000 bytes that never
  // were one. Both have content, so they stop the game instead of being put aside for a new save.
  for (const auto& bytes : {damaged, test::Bytes(5000, 'x')}) {
    std::ofstream(SavePath(), std::ios::binary) << std::string(bytes.begin(), bytes.end());
    EXPECT_THAT([] { Modules().Create<LocalDbManager>(); },
                ThrowsMessage<FatalError>(HasSubstr("cannot be opened")));
    Restart();
    EXPECT_EQ(test::ReadBytes(SavePath()), bytes);
  }
}

TEST_F(SaveTest, AStartOnAFullDiskSaysSo) {
  Restart();
  test::SmallDisk disk(DataFolder(), "1m");
  if (!disk.IsMounted()) GTEST_SKIP() << disk.Reason();
  Modules().Create<LocalDbManager>();
  // The disk needs a sound save first, so that the refusal below can be due to nothing but the
  // lack of room.
  Db().SaveData(Wallet("A", 1));
  Restart();
  const test::Bytes saved = test::ReadBytes(SavePath());
  disk.Fill();
  EXPECT_THAT([] { Modules().Create<LocalDbManager>(); },
              ThrowsMessage<FatalError>(AllOf(HasSubstr("the disk is full"), HasSubstr("left as it is"))));
  Restart();
  EXPECT_EQ(test::ReadBytes(SavePath()), saved);
  disk.Free();
  // The same file opens once there is room, with its record intact.
  Modules().Create<LocalDbManager>();
  EXPECT_EQ(StoredCoins("A"), 1);
}

TEST_F(SaveTest, ASecondCopyOfTheGameIsRefused) {
  // The running test already holds the lock on the folder, so a second one is refused even within
  // the same process.
  EXPECT_THAT([] { DataFolderLock(); }, ThrowsMessage<FatalError>(HasSubstr("another copy")));
}

}  // namespace

}  // namespace tarnwick
