/*
 * Checks how frame actions and events are passed to their listeners. The listeners write to the
 * log or to a list, and the expected lines show who was called, in what order and how often. Most
 * tests send through the shared EventManager, whose listeners are matched by object and method
 * when they are removed.
 */
#include "framework/frame_helper.h"
#include "framework/messages/event_name_define.h"
#include "framework/messages/task_event_define.h"
#include "framework/named_event_group.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

struct Dispatch : test::EngineTest {
  void Tick() { LogInfo("tick"); }
  void Fail() { throw std::runtime_error("failed"); }
  void Curtain(const CrossStageEventMessage& message) { LogInfo(ToString(message.step)); }
  void Cross(const IEventMessage* message) {
    // Casting to a reference throws for a message of another class, so a wrong delivery cannot
    // pass unnoticed.
    LogInfo(ToString(dynamic_cast<const CrossStageEventMessage&>(*message).step));
  }
};

TEST_F(Dispatch, FrameActionsAreHeldOnceAndAFailureEndsOnlyThatWalk) {
  FrameHelper::CreateFrameHelper();
  FrameHelper& frames = FrameHelper::Ins();
  frames.AddUpdate(FrameUpdateType::LATEUPDATE, {this, [] { LogInfo("late"); }});
  // Fail is added before Tick, so in the first frame its exception keeps Tick from running, while
  // the late actions still run. Once it is removed, Tick runs once, although it was added twice.
  frames.AddUpdate(FrameUpdateType::UPDATE, {this, &Dispatch::Fail});
  for (int i = 0; i < 2; ++i) frames.AddUpdate(FrameUpdateType::UPDATE, {this, &Dispatch::Tick});
  Step();
  frames.RemoveUpdate(FrameUpdateType::UPDATE, {this, &Dispatch::Fail});
  Step();
  EXPECT_THAT(LogLines(), ElementsAre("failed", "late", "tick", "late"));
  TakeErrors();
}

TEST_F(Dispatch, ANamedEventCountsDuplicatesAndFinishesItsWalkWhenCleared) {
  EventManager& bus = EventManager::Ins();
  const auto name = EventNameDefine::CROSSSTAGE;
  // The first listener clears the bus in the middle of the send. Of three equal listeners one was
  // removed, so two still hear the 1, and nobody hears the 2.
  bus.AddEvent(name, {this, [&](const IEventMessage*) { bus.ClearAll(); }});
  for (int i = 0; i < 3; ++i) bus.AddEvent(name, {this, &Dispatch::Cross});
  bus.RemoveEvent(name, {this, &Dispatch::Cross});
  bus.SendEvent(name, CrossStageEventMessage(1));
  bus.SendEvent(name, CrossStageEventMessage(2));
  EXPECT_THAT(LogLines(), ElementsAre("1", "1"));
}

TEST_F(Dispatch, AGroupPassesOnItsOwnClassOfMessageAndABareSendToThoseWhoNeedNone) {
  const auto name = EventNameDefine::CROSSSTAGE;
  NamedEventGroup group;
  group.Listen<CrossStageEventMessage>(name, this, &Dispatch::Tick);
  group.Listen<CrossStageEventMessage>(name, this, &Dispatch::Curtain);
  EventManager::Ins().SendEvent(name, CrossStageEventMessage(1));
  // A message of another class reaches neither listener. The bare send after it reaches Tick,
  // which takes no message, but not Curtain, which needs one.
  EventManager::Ins().SendEvent(name, UpdateTargetMsg());
  EventManager::Ins().SendEvent(name);
  group.RemoveAllListeners();
  EventManager::Ins().SendEvent(name, CrossStageEventMessage(2));
  EXPECT_THAT(LogLines(), ElementsAre("tick", "1", "tick"));
}

TEST_F(Dispatch, MainTaskProgressLeavesOutASecondParameterOfZero) {
  using Progress = TaskEventDefine::CompleteMainTask;
  std::vector<std::vector<int>> heard;
  EventGroup events;
  events.Listen<Progress>(this, [&](const Progress& message) { heard.push_back(message.Args); });
  // With 0 the arguments are just 7, with 3 they are 7 and 3.
  for (const int second : {0, 3}) Progress::SendEventMessage(TaskEventType::PassAssignLevel, 7, second);
  EXPECT_THAT(heard, ElementsAre(ElementsAre(7), ElementsAre(7, 3)));
}

}  // namespace
}  // namespace tarnwick
