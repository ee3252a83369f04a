// The whole game, after its process was killed or its save was damaged.

#include <fmt/ranges.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <random>
#include <thread>

#include "data/db/data_name_define.h"
#include "data/db/local_db_manager.h"
#include "data/db/save_file.h"
#include "data/hubs/equip_hub.h"
#include "data/hubs/garage_hub.h"
#include "data/hubs/level_hub.h"
#include "data/hubs/task_hub.h"
#include "data/hubs/user_hub.h"
#include "engine/core/random.h"
#include "play/player/player.h"
#include "play/player/windows.h"
#include "shell/game.h"
#include "shell/game_test.h"

namespace tarnwick {
namespace {

// What a player would miss, in words, by the key of the record that holds it.
using Progress = std::map<std::string, std::string>;

std::vector<int> Sorted(std::vector<int> ids) {
  std::ranges::sort(ids);
  return ids;
}

std::string Wallet() {
  UserHub& user = UserHub::Ins();
  return fmt::format("{} coins, {} diamonds, {} coupons, {} of {}", user.GetCoinNum(), user.GetDiamondNum(),
                     user.GetAdCoupon(), user.GetItemDic().Values(), user.GetItemDic().Keys());
}

std::string Cars() {
  std::string cars = fmt::format("driving {}", GarageHub::Ins().GetCurrPlayCarID());
  for (const auto& [id, car] : GarageHub::Ins().GarageData().AllCarDic())
    cars +=
        fmt::format(", {}", std::tuple(id, car->Lock(), car->StarNum(), car->HealthID(), car->AttackID()));
  return cars;
}

Progress CurrentProgress() {
  LevelData& levels = LevelHub::Ins().LevelData();
  EquipPackData& pieces = EquipHub::Ins().EquipPackData();
  return {{DataNameDefine::UserData, Wallet()},
          {DataNameDefine::GarageData, Cars()},
          {DataNameDefine::LevelData,
           fmt::format("{} nodes, boxes {}", levels.PassNodeNum(), levels.GetNodeDic().Values())},
          {DataNameDefine::EquipPackData, fmt::format("{}, equipped {}", Sorted(pieces.AllEquipDic().Keys()),
                                                      Sorted(pieces.EquipedDic().Keys()))},
          {DataNameDefine::TaskData, fmt::format("main task {}", TaskHub::Ins().GetCurrMainTaskID())}};
}

class SurvivalTest : public test::GameTest {
 protected:
  SurvivalTest() {
    BootGame();
    Play("skip 6 2");
    Play("grant 2 3000");
  }

  static void Play(std::string_view line) {
    const auto reply = play::Player().Run(line);
    EXPECT_TRUE(reply.ok) << reply.json;
  }
};

// What a process leaves to its parent, in memory that they share: the progress in each frame.
struct Diary {
  // The save may lag by one interval between flushes, and by the frame that is not yet noted.
  static constexpr int kFramesAtRisk =
      2 + static_cast<int>(LocalDbManager::kInterval * play::Player::kFramesPerSecond);

  static size_t Digest(const Progress& progress) {
    return std::hash<std::string>()(fmt::format("{}", progress));
  }

  void Note() {
    pages[frames % pages.size()] = {Digest(CurrentProgress()), DateTime::Now()};
    ++frames;
  }

  DateTime LastTime() const { return pages[(frames - 1) % pages.size()].time; }

  bool RecentlyHeld(const Progress& progress) const {
    for (int frame = std::max(frames - kFramesAtRisk, 0); frame < frames; ++frame) {
      if (pages[frame % pages.size()].digest == Digest(progress)) return true;
    }
    return false;
  }

  struct Page {
    size_t digest;
    DateTime time;
  };
  std::array<Page, 2 * kFramesAtRisk> pages{};
  std::atomic<int> frames = 0;
};

class SlowKilledGameTest : public SurvivalTest {
 protected:
  static constexpr int kLongestLife = 2000;  // frames

  ~SlowKilledGameTest() override { munmap(_diary, sizeof(Diary)); }

  static bool IsResumeOffered() {
    Play("ready");
    Play("wait 0.2");
    return play::IsShown("PopView");
  }

  // Only a run that is past its first node can be resumed, and the monkey seldom gets there in so short a
  // life.
  static void WinFirstNode() {
    if (IsResumeOffered()) return;
    for (const char* line : {"battle 1", "wait 4", "tap BtnStart", "win"}) Play(line);
  }

  // The queue is written in the phase after this one, so no state reaches the save that the diary lacks.
  [[noreturn]] void PlayForEver(int seed) noexcept {
    Random::Seed(seed);
    Runtime::Current().On(Phase::Update).Add({this, [this] {
                                                if (TaskHub::Exists()) _diary->Note();
                                              }});
    StartGame();
    if (seed % 4 == 0) WinFirstNode();
    Play("monkey 1000000");
    _exit(EXIT_FAILURE);
  }

  // One life in five ends during start-up.
  void PlayAndBeKilled(std::mt19937& random) {
    new (_diary) Diary;
    _diary->Note();
    Relaunch();
    const int seed = static_cast<int>(random());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayForEver(seed);
    const bool isEarly = random() % 5 == 0;
    const int lastFrame = isEarly ? 0 : static_cast<int>(random() % kLongestLife);
    int status = 0;
    while (_diary->frames < lastFrame) {
      ASSERT_EQ(waitpid(child, &status, WNOHANG), 0) << "the game ended by itself";
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (isEarly ? 150'000 : 2000)));
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
  }

  Diary* _diary = static_cast<Diary*>(
      mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
};

TEST_F(SlowKilledGameTest, AlwaysStartsAgainWithItsProgress) {
  std::mt19937 random(1);
  std::set<Progress> restored;
  int resumed = 0;
  for (int life = 0; life < 200 && !HasFailure(); ++life) {
    PlayAndBeKilled(random);
    Service<WallClock>().Set(_diary->LastTime());
    BootGame();
    const Progress progress = CurrentProgress();
    EXPECT_TRUE(_diary->RecentlyHeld(progress)) << fmt::format("life {}: {}", life, progress);
    restored.insert(progress);
    resumed += IsResumeOffered();
  }
  EXPECT_GT(restored.size(), 20u) << "hardly anything happened between the kills";
  EXPECT_GT(resumed, 5) << "hardly any kill fell into a run";
}

using SlowDamagedSaveTest = SurvivalTest;

TEST_F(SlowDamagedSaveTest, ARecordCostsNoOtherAndItsBytesAreKept) {
  Play("monkey 300");
  Play("battle 7");
  Play("wait 4");
  const Progress before = CurrentProgress();
  Relaunch();
  std::vector<DbNode> intact;
  for (SaveFile file(DataFolder()); const std::string& name : file.Names())
    intact.push_back(*file.Find(name));

  std::set<std::string> kinds;
  for (DbNode damaged : intact) {
    if (!kinds.insert(damaged.Name.substr(0, damaged.Name.find("_Data"))).second) continue;
    SCOPED_TRACE(damaged.Name);
    damaged.Data.resize(damaged.Data.size() / 2);
    {
      SaveFile file(DataFolder());
      file.Clear();
      file.Write(intact);
      file.Write({&damaged, 1});
    }
    BootGame();
    for (const auto& [key, held] : CurrentProgress()) {
      if (key != damaged.Name) {
        EXPECT_EQ(held, before.at(key));
      }
    }
    // A car, a piece or an offer is also stored inside its owner's record, and its own is then never read.
    const bool isChild = std::isdigit(damaged.Name.back());
    EXPECT_EQ(TakeErrors().size(), isChild ? 0u : 1u);
    std::ifstream kept(DataFolder() / (damaged.Name + ".1.unreadable"), std::ios::binary);
    if (!isChild) {
      EXPECT_EQ(std::vector<uint8_t>(std::istreambuf_iterator(kept), {}), damaged.Data);
    }
    Play("monkey 200");
    Relaunch();
  }
  EXPECT_EQ(kinds.size(), SerializationTool::RecordClasses().size());
}

}  // namespace
}  // namespace tarnwick
