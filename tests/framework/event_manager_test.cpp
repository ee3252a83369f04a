/*
 * Checks the event bus and the pool from which it borrows a node for each name. Listeners append
 * their letter and the message's number to heard, so "a2" means that A got message 2. Some of them
 * change the bus while a send is still running. NextNodeName looks into the pool: it returns a
 * name used before if a node has been given back, and "new" if none has.
 */
#include "framework/event_manager.h"

#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Message : IEventMessage {
  explicit Message(int number) : number(number) {}
  int number;
};

struct EventBus : test::EngineTest {
  void A(const IEventMessage* msg) { Hear("a", msg); }
  void B(const IEventMessage* msg) { Hear("b", msg); }
  void Hear(const std::string& who, const IEventMessage* msg) {
    // A bare send brings a null message, which is recorded as 0.
    heard.push_back(who + ToString(msg ? dynamic_cast<const Message&>(*msg).number : 0));
  }
  // Goes, with the listener after it, and brings another.
  void Once(const IEventMessage* msg) {
    Hear("once", msg);
    bus.RemoveEvent("coins", {this, &EventBus::Once});
    bus.RemoveEvent("coins", {this, &EventBus::A});
    bus.AddEvent("coins", {this, &EventBus::B});
  }
  // The second time, it clears its name, whose node then goes to another.
  void Last(const IEventMessage* msg) {
    Hear("last", msg);
    if (dynamic_cast<const Message&>(*msg).number != 2) return;
    bus.ClearEvent("coins");
    bus.AddEvent("hp", {this, &EventBus::A});
  }
  // The node that the pool lends next, and the name it last had.
  static std::string NextNodeName() { return EventNode::GetEventNode("new")->Name(); }

  // Each test has a bus of its own, so its listeners do not mix with those of the shared
  // EventManager.
  EventController bus{"Test"};
  std::vector<std::string> heard;
};

TEST_F(EventBus, ANameKeepsItsNodeUntilItsLastListenerGoesAndTheNodeIsLentAgain) {
  bus.SendEvent("coins", Message(0));
  bus.AddEvent("coins", {this, &EventBus::A});
  bus.AddEvent("coins", {this, &EventBus::A});
  bus.AddEvent("coins", {this, &EventBus::B});
  bus.SendEvent("coins", Message(1));
  // Removing takes away one of the two equal entries, so A is still called once for message 2. The
  // next two removals match nothing and change nothing.
  bus.RemoveEvent("coins", {this, &EventBus::A});
  bus.RemoveEvent("coins", {this, [](const IEventMessage*) {}});
  bus.RemoveEvent("hp", {this, &EventBus::A});
  bus.SendEvent("coins", Message(2));
  bus.RemoveEvent("coins", {this, &EventBus::B});
  bus.SendEvent("coins", Message(3));
  // A still listens, so the node is in use and the pool has to make a fresh one.
  EXPECT_EQ(NextNodeName(), "new");

  bus.RemoveEvent("coins", {this, &EventBus::A});
  bus.SendEvent("coins", Message(4));
  EXPECT_THAT(heard, ElementsAre("a1", "a1", "b1", "a2", "b2", "a3"));
  EXPECT_EQ(NextNodeName(), "coins");
}

TEST_F(EventBus, ANameAddedWithoutAListenerIsKnownUntilAnyListenerIsRemovedFromIt) {
  bus.AddEvent("coins", {});
  bus.SendEvent("coins");
  // Removing an empty action does not free the name, so the next node lent is the one given back
  // by "hp".
  bus.RemoveEvent("coins", {});
  bus.AddEvent("hp", {this, &EventBus::A});
  bus.RemoveEvent("hp", {this, &EventBus::A});
  EXPECT_EQ(NextNodeName(), "hp");

  // B was never added, but a removal with a real listener finds the name without any listeners and
  // gives its node back.
  bus.RemoveEvent("coins", {this, &EventBus::B});
  EXPECT_EQ(NextNodeName(), "coins");
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(EventBus, ASendWalksTheListenersAsTheyStoodWhenItBegan) {
  bus.AddEvent("coins", {this, &EventBus::Once});
  bus.AddEvent("coins", {this, &EventBus::A});
  bus.AddEvent("coins", {this, &EventBus::Last});
  // During 1, A is still called after its removal, and B, added meanwhile, has to wait. During 2,
  // B is still called although Last has cleared the name. Nobody is left for 3.
  for (const int number : {1, 2, 3}) bus.SendEvent("coins", Message(number));
  bus.SendEvent("hp", Message(4));
  EXPECT_THAT(heard, ElementsAre("once1", "a1", "last1", "last2", "b2", "a4"));

  bus.ClearAll();
  // Clearing a bus that is already empty must do no harm.
  bus.ClearAll();
  bus.SendEvent("hp", Message(5));
  EXPECT_EQ(heard.size(), 6);
}

TEST_F(EventBus, AListenerThatThrowsEndsTheSendAndReachesTheSender) {
  EventManager::Ins().AddEvent("coins", {this, [](const IEventMessage*) { throw std::runtime_error("no"); }});
  EventManager::Ins().AddEvent("coins", {this, &EventBus::A});
  // The exception comes out of SendEvent itself, and A, next in line, is not called.
  EXPECT_THROW(EventManager::Ins().SendEvent("coins", Message(1)), std::runtime_error);
  EXPECT_THAT(heard, IsEmpty());
}

// Outside a run there is no pool to lend nodes.
TEST(EventBusWithoutARun, RefusesNamesWithALoggedError) {
  std::vector<std::string> errors;
  const LogTap tap([&](LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) errors.emplace_back(text);
  });
  int calls = 0;
  EventController bus("Test");
  // With no pool, adding logs the error and keeps no listener. The send and the clearing that
  // follow log nothing more, so there is exactly one error. Unowned is used as there is no object
  // here to own the action.
  bus.AddEvent("coins", EventAction::Unowned([&](const IEventMessage*) { ++calls; }));
  bus.SendEvent("coins");
  bus.ClearAll();
  EXPECT_EQ(calls, 0);
  EXPECT_THAT(errors, ElementsAre("Event Node Pool is null!"));
}

}  // namespace
}  // namespace tarnwick
