/*
 * Checks how long objects, callbacks, routines and freed memory last. Each test sets up its own
 * objects or blocks, lets something end, and reads counters, logged lines or memory figures to see
 * what still ran or stayed. Callbacks and routines belong to an owner, and ending the owner must
 * end them too.
 */
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lifetime = test::EngineTest;

struct Counter : Object {
  void Add() { ++count; }
  void Clear() { count = 0; }

  int count = 0;
};

TEST_F(Lifetime, ADestroyedObjectIsGoneAtOnceButUsableUntilTheFrameEnds) {
  const auto root = Spawn(R"({"/A": {"pos": [1, 2], "/B": {}}})");
  const auto a = root->Find("A");
  a->Destroy();
  a->Destroy();

  EXPECT_FALSE(a);
  EXPECT_FALSE(root->Find("A").IsSet());
  EXPECT_FALSE(CurrentScene().Find("B").IsSet());
  // The handle already tests false but still reaches the object, so code in the middle of a frame
  // can finish with it. B has no position of its own and gets (1, 2) from A.
  EXPECT_EQ(a->Find("B")->Position(), Vec2(1, 2));

  Step();
  // A new object may now take the old one's place. The stale handle must not come to mean C, and
  // using it must throw.
  const auto reusesTheSlot = SceneObject::Create("C");
  EXPECT_FALSE(a);
  EXPECT_NE(a, reusesTheSlot);
  EXPECT_THROW(a->Position(), std::logic_error);
}

TEST_F(Lifetime, ACallbackThatThrowsIsLoggedAndTheOthersRun) {
  Counter counter;
  auto& update = Runtime::Current().On(Phase::Update);
  // Using an empty handle throws. The counter is added after it, so a count of 1 shows that the
  // walk went on.
  update.Add({this, [] { ObjectHandle()->Destroy(); }});
  update.Add({&counter, &Counter::Add});
  Step();
  EXPECT_EQ(counter.count, 1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing SceneObject")));
}

TEST_F(Lifetime, CallbacksCompareByOwnerAndMethodAndEndWithTheOwner) {
  auto counter = MakeOwned<Counter>();
  Counter other;
  const Handle<Counter> handle = counter.get();
  const Action add{handle, &Counter::Add};
  EXPECT_EQ(add, Action(counter.get(), &Counter::Add));
  EXPECT_NE(add, Action(counter.get(), &Counter::Clear));
  EXPECT_NE(add, Action(&other, &Counter::Add));

  add();
  counter.reset();
  // With its owner gone the call does nothing, so the count stays at 1.
  add();
  EXPECT_EQ(handle->count, 1);
}

// A base class stops what its derived class started, each naming itself as the owner.
struct Listener : Object {
  void Hear() { ++heard; }
  void StopHearing(CallbackList<>& list) { list.Remove({this, &Listener::Hear}); }

  int heard = 0;
};
struct Screen : Listener {
  // Hear is declared in Listener, so both classes name the same member pointer. Only the owner's
  // pointer type differs, Screen* here and Listener* in StopHearing.
  void StartHearing(CallbackList<>& list) { list.AddUnique({this, &Screen::Hear}); }
};

TEST_F(Lifetime, ACallbackIsTheSameWhicheverClassItsOwnerIsSeenAs) {
  Screen screen;
  CallbackList<> list;
  screen.StartHearing(list);
  screen.StartHearing(list);
  screen.StopHearing(list);
  list();
  EXPECT_EQ(screen.heard, 0);
  EXPECT_TRUE(list.IsEmpty());
}

TEST_F(Lifetime, AListIsWalkedAsASnapshot) {
  Counter removed;
  Counter added;
  auto list = std::make_unique<CallbackList<>>();
  // The first callback removes the second, adds a third and destroys the list while it is being
  // called. The walk must rely only on what it held at the start.
  list->Add({this, [&] {
               list->Remove({&removed, &Counter::Add});
               list->Add({&added, &Counter::Add});
               list.reset();
             }});
  list->Add({&removed, &Counter::Add});
  (*list)();
  EXPECT_EQ(removed.count, 1);
  EXPECT_EQ(added.count, 0);
}

// Never ends by itself. The counter is a plain pointer and must outlive the routine.
Routine CountFrames(Counter* counter) {
  for (;;) {
    counter->Add();
    co_await NextFrame();
  }
}

TEST_F(Lifetime, RoutinesAndDelayedCallsEndWithTheirOwner) {
  Counter counter;
  const auto owner = SceneObject::Create("Owner");
  owner->SetActive(false);
  const RoutineHandle routine = StartRoutine(owner, CountFrames(&counter));
  CallAfter(0.1, {owner, [&] { counter.Clear(); }});
  Step(2);
  owner->Destroy();
  EXPECT_FALSE(routine.IsRunning());
  RunFor(1);
  // One count comes from the start, before any frame, and one from each of the two steps, although
  // the owner is inactive. A delayed call that outlived its owner would have set it to 0.
  EXPECT_EQ(counter.count, 3);
}

// The name is taken by value, since the caller's temporary string is gone when the routine
// resumes.
Routine StopSelf(std::string name, Handle<Object> owner, double seconds) {
  co_await WaitSeconds(seconds);
  StopRoutines(owner);
  LogInfo(name);
  co_await NextFrame();
  LogInfo("went on");
}

TEST_F(Lifetime, RoutinesResumeInStartingOrderAndOneStoppedFromInsideFinishesItsStep) {
  Counter first;
  Counter second;
  // All three waits end within one frame, so "first" logs first despite its longer wait. It also
  // stops the third routine before its turn.
  StartRoutine(first, StopSelf("first", first, 0.002));
  StartRoutine(second, StopSelf("second", second, 0.001));
  StartRoutine(first, StopSelf("stopped by the first", first, 0.001));
  Step(3);
  EXPECT_THAT(LogLines(), ElementsAre("first", "second"));
}

Task<int> Answer() {
  co_await WaitRealSeconds(0.04);
  co_return 42;
}

Routine WaitInEveryWay(std::vector<int64_t>* frames) {
  co_await EndOfFrame();
  frames->push_back(Time::Frame());
  co_await EndOfFrame();
  frames->push_back(Time::Frame());
  const int answer = co_await Answer();
  frames->push_back(Time::Frame());
  co_await WaitSeconds(0.01);
  throw std::runtime_error(std::to_string(answer));
}

TEST_F(Lifetime, OnlyScaledWaitsStandStillAtTimeScaleZero) {
  std::vector<int64_t> frames;
  Time::SetScale(0);
  const RoutineHandle routine = StartRoutine(this, WaitInEveryWay(&frames));
  Step(20);
  // Each EndOfFrame waits for a new frame, 1 and then 2. At sixty frames a second, 0.04 real
  // seconds take three more, which gives 5.
  EXPECT_THAT(frames, ElementsAre(1, 2, 5));
  EXPECT_TRUE(routine.IsRunning());

  Time::SetScale(1);
  // One frame outlasts the 0.01 seconds left to wait. The exception then ends the routine and is
  // logged.
  Step();
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_THAT(TakeErrors(), ElementsAre("42"));
}

// Blocks of 128 KB, such as a picture's rows in the driver, go straight back to the system when they are
// freed, rather than staying resident as gaps in the heap. Only those that the heap has no room for are
// mapped.
TEST_F(Lifetime, BlocksOf128KilobytesAreMappedApart) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer allocates in its own way";
#else
  constexpr size_t kBytes = 128 << 10;
  constexpr size_t kBlocks = 128;
  constexpr size_t kRoomOnTheHeap = 8 << 20;
  const size_t mapped = mallinfo2().hblkhd;
  std::vector<void*> blocks;
  for (size_t i = 0; i < kBlocks; ++i) blocks.push_back(std::malloc(kBytes));
  // The blocks make 16 MB, of which the heap may take 8 MB, so at least 8 MB must be mapped.
  EXPECT_GE(mallinfo2().hblkhd, mapped + kBlocks * kBytes - kRoomOnTheHeap);
  for (void* block : blocks) std::free(block);
  EXPECT_EQ(mallinfo2().hblkhd, mapped);
#endif
}

// Smaller blocks stay on the heap. Those freed between blocks still in use leave gaps, whose pages the frames
// hand back to the system within a second.
TEST_F(Lifetime, TheHeapsGapsGoBackToTheSystemWithinASecond) {
#ifdef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "the sanitizer allocates in its own way";
#else
  const auto residentBytes = [] {
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
  };
  // Every other block is freed, so that each gap lies between two blocks still in use.
  constexpr size_t kBytes = 68 << 10;
  constexpr size_t kBlocks = 256;
  std::vector<void*> blocks;
  for (size_t i = 0; i < kBlocks; ++i) {
    blocks.push_back(std::malloc(kBytes));
    // Untouched pages would not count as resident.
    std::memset(blocks.back(), 1, kBytes);
  }
  // The nulls left behind make the last loop skip these blocks, as freeing null does nothing.
  for (size_t i = 0; i < kBlocks; i += 2) std::free(std::exchange(blocks[i], nullptr));
  const size_t resident = residentBytes();
  Step(60);
  // The 128 freed blocks hold 8.5 MB, and three quarters of that, about 6.4 MB, must be gone. The
  // rest allows for pages that a gap only partly covers.
  EXPECT_LT(residentBytes() + kBlocks / 2 * kBytes * 3 / 4, resident);
  for (void* block : blocks) std::free(block);
#endif
}

}  // namespace
}  // namespace engine
