#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <thread>
#include <typeindex>

#include "data/db/db_extension.h"
#include "data/db/local_db_manager.h"
#include "data/db/nrbf/graph.h"
#include "data/db/sample_streams.h"
#include "data/db/save_file.h"
#include "data/hub_test.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/level_progress_hub.h"
#include "data/hubs/online_hub.h"
#include "data/hubs/prize_wheel_hub.h"
#include "data/hubs/shop_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/user_hub.h"
#include "data/records/game_guide_data.h"

namespace tarnwick {
namespace {

using SerializationTool::DeCode;
using SerializationTool::EnCode;
using test::Bytes;

struct Stream {
  Bytes bytes;
  const std::type_info* recordClass;
};

Stream Identify(const Bytes& bytes) {
  for (const std::type_info* recordClass : SerializationTool::RecordClasses()) {
    try {
      DeCode(bytes, *recordClass);
      return {bytes, recordClass};
    } catch (const nrbf::FormatError&) {
    }
  }
  throw std::runtime_error("the stream is of no record class");
}

// A game in which every kind of record, and every kind of collection in them, holds something.
class PlayedGameTest : public test::HubTest {
 protected:
  PlayedGameTest() {
    LevelHub::Ins().SetPassNode(1, 3);
    LevelHub::Ins().SetWave(1, 4);
    LevelHub::Ins().GetReward(1, 2);
    Presenter().TakeReward();
    OnlineHub::Ins().RecordOnlineMinutesTime();
    OnlineHub::Ins().SuccessGetReward(1);
    PrizeWheelHub::Ins().GetItemByIndex(0);
    LevelProgressHub::Ins().SaveTemporaryStorageEquipData(std::vector<UseEquipData>{{401, 110002}});
    std::shared_ptr<GameGuideData> guide;
    LoadOrCreate(guide, "GameGuide_Data");
    guide->SetGuideDataDic({{4, {2, 1}}, {1, {}}});
    LocalDbManager::Ins().Flush();
  }

  std::vector<Stream> StoredStreams() {
    std::vector<Stream> streams;
    SaveFile file(DataFolder());
    for (const std::string& name : file.Names()) streams.push_back(Identify(file.Find(name)->Data));
    return streams;
  }

  void Fuzz(int inputs);
};

TEST_F(PlayedGameTest, EveryRecordClassSurvivesARoundTrip) {
  std::set<std::type_index> classes;
  for (const auto& [bytes, recordClass] : StoredStreams()) {
    const auto record = DeCode(bytes, *recordClass);
    EXPECT_EQ(EnCode(*record), bytes) << record->Name;
    classes.insert(*recordClass);
  }
  EXPECT_EQ(classes.size(), SerializationTool::RecordClasses().size());

  const ItemData prize = PrizeWheelHub::Ins().GetItemByIndex(0);
  Reopen();
  EXPECT_EQ(PrizeWheelHub::Ins().PrizeWheelData().DailyItemDic().at(0), prize);
  EXPECT_TRUE(LevelHub::Ins().IsGetReward(1, 2));
  EXPECT_EQ(LocalDbManager::Ins().GetData<GameGuideData>("GameGuide_Data")->GuideDataDic(),
            (GuideSteps{{4, {2, 1}}, {1, {}}}));
}

// Damages a stream in one of the ways that get past a parser's first checks.
void Mutate(Bytes& bytes, const Bytes& donor, std::mt19937& random) {
  constexpr uint32_t kTellingNumbers[] = {0,       1,       2,          3,          9,          255,
                                          1 << 16, 1 << 28, 0x7fffffff, 0x80000000, 0xfffffff6, 0xffffffff};
  if (bytes.size() < sizeof(uint32_t)) return;
  size_t at = random() % bytes.size();
  // Most of a stream is names, and damage to those teaches little.
  for (int tries = 0; tries < 4 && std::isprint(bytes[at]); ++tries) at = random() % bytes.size();
  const size_t from = random() % donor.size();
  const size_t length = 1 + random() % 64;
  switch (random() % 7) {
    case 0: bytes[at] ^= 1 << random() % 8; break;
    case 1: bytes[at] = random(); break;
    case 2:
    case 3: bytes[at] = random() % 24; break;
    case 4:
      std::memcpy(&bytes[std::min(at, bytes.size() - sizeof(uint32_t))],
                  &kTellingNumbers[random() % std::size(kTellingNumbers)], sizeof(uint32_t));
      break;
    case 5: bytes.erase(bytes.begin() + at, bytes.begin() + std::min(at + length, bytes.size())); break;
    default:
      bytes.insert(bytes.begin() + at, donor.begin() + from,
                   donor.begin() + std::min(from + length, donor.size()));
  }
}

// A damaged stream must be refused with a FormatError, or give a record that can be saved and read again. The
// streams that are accepted are damaged further.
void PlayedGameTest::Fuzz(int inputs) {
  std::map<std::type_index, Stream> oneOfEachClass;
  for (const Stream& stream : StoredStreams()) oneOfEachClass.emplace(*stream.recordClass, stream);
  std::vector<Stream> seeds;
  seeds.reserve(oneOfEachClass.size() + std::size(test::kSampleKeys));
  for (const auto& [type, stream] : oneOfEachClass) seeds.push_back(stream);
  for (const char* key : test::kSampleKeys) seeds.push_back(Identify(test::SampleStream(key)));

  std::vector<Stream> survivors = seeds;
  std::mt19937 random(1);
  int accepted = 0;
  for (int i = 0; i < inputs; ++i) {
    const size_t index = random() % seeds.size();
    Stream input = (random() % 8 == 0 ? seeds : survivors)[index];
    for (int changes = 1 + random() % 3; changes > 0; --changes)
      Mutate(input.bytes, seeds[random() % seeds.size()].bytes, random);
    std::shared_ptr<BaseDB> record;
    try {
      record = DeCode(input.bytes, *input.recordClass);
    } catch (const nrbf::FormatError&) {
      continue;
    }
    const Bytes saved = EnCode(*record);
    ASSERT_EQ(EnCode(*DeCode(saved, *input.recordClass)), saved) << "input " << i;
    survivors[index] = input;
    ++accepted;
  }
  EXPECT_GT(accepted, inputs / 50) << "hardly any input got past the first checks";
  EXPECT_LT(accepted, inputs / 2);
}

TEST_F(PlayedGameTest, DamagedStreamsAreRefusedCleanly) { Fuzz(3000); }

// Meant for the preset sanitize.
using SlowStreamFuzz = PlayedGameTest;
TEST_F(SlowStreamFuzz, AMillionInputs) { Fuzz(1'000'000); }

// A player who upgrades pieces and buys coins without rest, in a process that is killed.
class SlowKillTest : public test::HubTest {
 protected:
  static constexpr int kRiches = 100'000'000;

  void PrepareRichSave() {
    Restart();
    std::filesystem::remove_all(DataFolder());
    StartHubs(FirstStart());
    UserHub::Ins().SetCoinNum(kRiches);
    UserHub::Ins().SetDiamondNum(kRiches);
    for (const int id : EquipHub::Ins().EquipPackData().AllEquipDic().Keys()) {
      UserHub::Ins().AddItemNum(EquipHub::Ins().GetEquipTb(id)->NeedWeapon.at(0), kRiches);
    }
    Restart();
  }

  void SpendOnEachPiece() {
    auto& equipment = EquipHub::Ins();
    for (const int id : equipment.EquipPackData().AllEquipDic().Keys()) {
      equipment.UnLockEquip(id);
      equipment.UpgradeEquip(id);
      LocalDbManager::Ins().Flush();
      ShopHub::Ins().BuyCoin(ShopType::LargeCoin);
      Presenter().TakeReward();
      LocalDbManager::Ins().Flush();
    }
  }

  // With `failFirst`, the first round of spending cannot be written, as on a full disk, and the parent hears
  // of it just before the write that follows, which holds all of that round.
  [[noreturn]] void SpendForEver(int readyPipe, bool failFirst) {
    StartHubs(FirstStart());
    if (failFirst) {
      LocalDbManager::Ins().ForceImmediatelySave();  // which empties the log, so that writing must grow it
      rlimit usual{};
      getrlimit(RLIMIT_FSIZE, &usual);
      signal(SIGXFSZ, SIG_IGN);
      const rlimit full{0, usual.rlim_max};
      setrlimit(RLIMIT_FSIZE, &full);
      SpendOnEachPiece();
      setrlimit(RLIMIT_FSIZE, &usual);
    }
    close(readyPipe);
    while (true) SpendOnEachPiece();
  }

  void SpendAndBeKilledAfter(std::chrono::microseconds delay, bool failFirst = false) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) [&]() noexcept { SpendForEver(ready[1], failFirst); }();
    close(ready[1]);
    char nothing;
    EXPECT_EQ(read(ready[0], &nothing, 1), 0);
    close(ready[0]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
  }

  // Checks each piece's level against the fragments that are gone, and returns the coins that the levels
  // cost.
  static int AuditUpgrades() {
    int coins = 0;
    for (const int id : EquipHub::Ins().EquipPackData().AllEquipDic().Keys()) {
      const auto& piece = AllTabs().TbWeapon.Get(id);
      ItemCounts fragments;
      for (const auto& row : AllTabs().TbWeapon.DataList) {
        if (row.WeaponId != piece.WeaponId || row.NeedWeapon.empty()) continue;
        const bool isPaid = row.Level < piece.Level;
        fragments[row.NeedWeapon[0]] += isPaid ? row.NeedWeapon[1] : 0;
        coins += isPaid ? row.NeedGold : 0;
      }
      for (const auto& [item, spent] : fragments) EXPECT_EQ(UserHub::Ins().GetItemNum(item), kRiches - spent);
    }
    return coins;
  }

  // The purchases that the save holds. The audit finds any that is half saved.
  int AuditAfterRestart() {
    StartHubs(FirstStart());
    const auto& pack = AllTabs().TbShopGold.Get(static_cast<int>(ShopType::LargeCoin));
    const int diamondsSpent = TaskHub::Ins().GetDayTaskNum(TaskEventType::ConsumedDiamond);
    const int coinsSpent = AuditUpgrades();
    const int purchases = diamondsSpent / pack.Costnum;
    EXPECT_EQ(UserHub::Ins().GetDiamondNum(), kRiches - diamondsSpent);
    EXPECT_EQ(TaskHub::Ins().GetDayTaskNum(TaskEventType::ConsumedGold), coinsSpent);
    EXPECT_EQ(UserHub::Ins().GetCoinNum(), kRiches - coinsSpent + purchases * pack.Goldnum[0].Num);
    return purchases;
  }
};

TEST_F(SlowKillTest, NoActionIsEverHalfSaved) {
  std::mt19937 random(1);
  std::set<int> purchaseCounts;
  for (int round = 0; round < 200 && !HasFailure(); ++round) {
    PrepareRichSave();
    SpendAndBeKilledAfter(std::chrono::microseconds(random() % 40'000));
    purchaseCounts.insert(AuditAfterRestart());
  }
  EXPECT_GT(purchaseCounts.size(), 3u) << "the kills did not fall among the actions";
}

TEST_F(SlowKillTest, AKillDuringTheWriteAfterAFailedOneTearsNothing) {
  std::mt19937 random(2);
  std::set<int> purchaseCounts;
  // How long that write takes depends on the build, so the kills reach further while none has fallen after
  // it.
  unsigned span = 3000;
  for (int round = 0; round < 100 && !HasFailure(); ++round) {
    if (round % 10 == 9 && purchaseCounts.size() < 2) span *= 2;
    PrepareRichSave();
    SpendAndBeKilledAfter(std::chrono::microseconds(random() % span), true);
    purchaseCounts.insert(AuditAfterRestart());
  }
  EXPECT_GT(purchaseCounts.size(), 1u) << "the kills did not fall both before and after the write";
}

}  // namespace

}  // namespace tarnwick
