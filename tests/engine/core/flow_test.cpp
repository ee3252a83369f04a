/*
 * Checks the order of calls in modules, state machines and messages, mostly by comparing log
 * lines. Each part is also tried while it is being changed from inside its own callback.
 */
#include "engine/core/event_bus.h"
#include "engine/core/module.h"
#include "engine/core/state_machine.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Flow = test::EngineTest;

struct Inner : ModuleSingleton<Inner> {
  void OnUpdate() override { LogInfo("inner"); }
};

struct Outer : ModuleSingleton<Outer> {
  void OnCreate() override {
    // Ins must already return this module while OnCreate runs. Inner is created here, yet it
    // updates after Outer, whose place was taken first.
    if (&Ins() == this) Modules().Create<Inner>();
  }
  void OnUpdate() override { LogInfo("outer"); }
  void OnDestroy() override { LogInfo("ended"); }
};

TEST_F(Flow, ModulesUpdateInTheOrderOfTheirCreationAndEndWithTheRun) {
  Modules().Create<Outer>();
  // Outer has already created Inner, and a singleton cannot be created twice while it lives.
  EXPECT_THROW(Modules().Create<Inner>(), std::logic_error);
  Step();
  Restart();
  EXPECT_THAT(LogLines(), ElementsAre("outer", "inner", "ended"));
  EXPECT_THROW(Outer::Ins(), std::logic_error);
}

struct Home : StateNode {
  void OnEnter() override { LogInfo("enter " + Machine().CurrentNode()); }
  void OnExit() override { LogInfo("exit Home"); }
};

struct Boot : StateNode {
  // Changes state while Run is still entering Boot, so the machine must cope with a nested change.
  void OnEnter() override { Machine().ChangeState<Home>(); }
  void OnExit() override { LogInfo("exit Boot"); }
};

TEST_F(Flow, StateChangesNestAndAnUnknownStateChangesNothing) {
  StateMachine machine;
  machine.AddNode<Boot>();
  machine.AddNode<Home>();
  machine.Run<Boot>();
  machine.ChangeState<Home>();
  // The second pair of Home lines comes from changing to the current state, which by default
  // leaves and enters it again.
  EXPECT_THAT(LogLines(), ElementsAre("exit Boot", "enter Home", "exit Home", "enter Home"));
  machine.ChangeState<StateNode>();
  EXPECT_EQ(TakeErrors().size(), 1);
  EXPECT_TRUE(machine.IsIn<Home>());
}

TEST_F(Flow, AMachineCanIgnoreAChangeToItsCurrentState) {
  StateMachine machine(this, SameState::Ignore);
  machine.AddNode<Home>();
  machine.Run<Home>();
  machine.ChangeState<Home>();
  EXPECT_THAT(LogLines(), ElementsAre("enter Home"));
}

struct Scored : Message<Scored, int> {
  int points;
};
struct Paused : Message<Paused> {};

struct Board : Object {
  void Add(const Scored& message) { total += message.points; }
  void Count() { ++calls; }

  EventGroup events;
  int total = 0;
  int calls = 0;
};

TEST_F(Flow, AGroupRegistersAHandlerOnceAndDropsAllTogether) {
  Board board;
  // The second round repeats all three registrations; each is refused with one log line.
  for (int i = 0; i < 2; ++i) {
    board.events.Listen<Scored>(&board, &Board::Add);
    board.events.Listen<Scored, Paused>(&board, &Board::Count);
  }
  EXPECT_THAT(LogLines(), ElementsAre(HasSubstr("Scored"), HasSubstr("Scored"), HasSubstr("Paused")));
  Scored::SendEventMessage(5);
  Paused::SendEventMessage();
  board.events.RemoveAllListeners();
  Scored::SendEventMessage(7);
  EXPECT_EQ(board.total, 5);
  // One call for Scored and one for Paused. The 7 sent after the removal reaches neither handler.
  EXPECT_EQ(board.calls, 2);
}

TEST_F(Flow, ASendReachesTheNewestFirstAndSkipsOnlyTheDestroyedAndTheLate) {
  auto destroyed = MakeOwned<Board>();
  EventGroup removed, others;
  removed.Listen<Paused>(this, [] { LogInfo("removed"); });
  others.Listen<Paused>(destroyed.get(), [] { LogInfo("destroyed"); });
  // Registered last, so it runs first and changes the handlers still to come. The one removed
  // during the send is reached all the same, the one whose owner is gone is skipped, and the one
  // added now waits for a later send.
  others.Listen<Paused>(this, [&] {
    LogInfo("newest");
    removed.RemoveAllListeners();
    destroyed.reset();
    others.Listen<Paused>(this, [] { LogInfo("late"); });
  });
  Paused::SendEventMessage();
  EXPECT_THAT(LogLines(), ElementsAre("newest", "removed"));
}

}  // namespace
}  // namespace engine
