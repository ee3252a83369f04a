/*
 * Drives a two-state machine by hand and reads from the log which transition was asked, then
 * checks which state takes over when one is removed.
 */
#include "framework/library/hfsm.h"

#include "support/engine_test.h"

namespace tarnwick::fsm {
namespace {

struct State : BaseFsmState {
  using BaseFsmState::BaseFsmState;
  void OnInit() override {}
  void OnEnter(IState*) override {}
  void OnUpdate(float) override { ++updates; }
  void OnExit(IState*) override {}
  void OnTransition(ITransition&) override {}

  int updates = 0;
};

struct Way : Transition {
  using Transition::Transition;
  void OnInit() override {}
  bool OnCheck() override {
    engine::LogInfo(Name());
    return isOpen;
  }
  bool OnCompleteCallBack() override { return isReady; }

  bool isOpen = false;
  bool isReady = false;
};

// The machine takes a pointer to idle, so the states are declared first; members are destroyed in
// reverse order, and both states outlive it.
struct PolledMachine : test::EngineTest {
  State idle{"Idle"}, run{"Run"};
  HFSM machine{nullptr, "Root", &idle};
};

TEST_F(PolledMachine, TransitionsTakeTurnsAndAnOpenOneHoldsTheStateUntilItIsReady) {
  Way a("A", &idle, &run), b("B", &idle, &run), c("C", &idle, &run);
  for (Way* way : {&a, &b, &c, &a}) idle.AddTransition(*way);
  machine.AddState(&run, false);
  machine.StartMachine();
  a.isOpen = true;
  for (int i = 0; i < 5; ++i) machine.Update(1);
  a.isReady = true;
  machine.Update(1);
  EXPECT_THAT(LogLines(), testing::ElementsAre("B", "C", "A", "A", "A", "FSM:Idle -> Run"));
  // Idle counts three updates out of six, since an open transition that is not ready keeps the
  // state waiting.
  EXPECT_EQ(idle.updates, 3);
  EXPECT_EQ(machine.CurState(), &run);
  EXPECT_EQ(run.PreState(), &idle);
}

TEST_F(PolledMachine, RemovingAStateFindsAnotherCurrentAndDefault) {
  machine.AddState(&run, false);
  machine.SetCurState(&run);
  machine.RemoveState(idle);
  EXPECT_EQ(machine.DefaultState(), &run);
  machine.AddState(&idle, false);
  // Run is both current and default by now, so its removal must hand over two roles.
  machine.RemoveState(run);
  EXPECT_EQ(machine.CurState(), &idle);
  EXPECT_EQ(machine.DefaultState(), &idle);
}

}  // namespace
}  // namespace tarnwick::fsm
