/*
 * Checks the order in which a behavior tree starts, updates and ends its tasks, using tasks that
 * write what happens to them into a shared trace. Trees are built from JSON assets, and each test
 * steps frames and compares the trace. A hook called in every update of a test task lets a test
 * change the tree from inside.
 */
#include "engine/behavior/behavior_tree.h"

#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct Script {
  std::string trace;
  Action duringUpdate;
};

// Succeeds in its last pass. Writes "a1" when it starts for the first time and "/a" when it ends.
struct TestWork : ActionTask {
  void Describe(Fields& fields) override {
    fields("name", name);
    fields("passes", passes);
  }
  void OnStart() override {
    passesLeft = passes;
    // The count of starts is never reset, so a number above 1 shows that the same task object was
    // used again.
    Service<Script>().trace += name + std::to_string(++starts) + ' ';
  }
  TaskStatus OnUpdate() override {
    Service<Script>().duringUpdate();
    return --passesLeft > 0 ? TaskStatus::Running : TaskStatus::Success;
  }
  void OnEnd() override { Service<Script>().trace += '/' + name + ' '; }

  std::string name;
  int passes = 1;
  int passesLeft = 0;
  int starts = 0;
};

struct TestAlarm : ConditionalTask {
  TaskStatus OnUpdate() override {
    return Tree().Variable<bool>("Alarm") ? TaskStatus::Success : TaskStatus::Failure;
  }
};

// Registration is what lets the JSON trees below name these tasks.
REGISTER_TASK(TestWork);
REGISTER_TASK(TestAlarm);

class BehaviorTreeTest : public test::EngineTest {
 protected:
  // With the alarm off, the first branch fails and the selector goes on to a and b. With it on,
  // the first branch hides for two passes.
  Handle<BehaviorTree> Start(const std::string& selector) {
    AddAsset("BTree/Test", R"({"variables": {"Alarm": false}, "root": {")" + selector + R"(": [
        {"Sequence": ["TestAlarm", {"TestWork": {"name": "hide", "passes": 2}}]},
        {"Sequence": [{"TestWork": {"name": "a"}}, {"TestWork": {"name": "b", "passes": 2}}]}]}})");
    return Spawn(R"({"BehaviorTree": {"tree": "BTree/Test", "restartWhenComplete": true}})")
        ->Get<BehaviorTree>();
  }

  std::string TraceOf(int frames) {
    Step(frames);
    // Takes the trace away, so each call returns only what its own frames wrote.
    return std::exchange(Service<Script>().trace, {});
  }
};

TEST_F(BehaviorTreeTest, MakesOnePassAFrameAndKeepsTaskFields) {
  const auto tree = Start("Selector");
  EXPECT_EQ(TraceOf(0), "");
  EXPECT_EQ(TraceOf(1), "a1 /a b1 ");
  // b needs two passes. Its end completes the tree, and the new round waits for the next frame.
  EXPECT_EQ(TraceOf(1), "/b ");
  EXPECT_EQ(TraceOf(1), "a2 /a b2 ");
  tree->Restart();
  tree->restartWhenComplete = false;
  // Restart ends the running b, then one more round plays and the remaining frames stay empty.
  EXPECT_EQ(TraceOf(9), "/b a3 /a b3 /b ");
}

TEST_F(BehaviorTreeTest, OnlyAReactiveSelectorBreaksOffItsRunningChild) {
  for (const auto& [selector, trace] :
       {std::pair{"Selector", "/b hide1 /hide "}, std::pair{"ReactiveSelector", "hide1 /b /hide hide2 "}}) {
    Restart();
    const auto tree = Start(selector);
    TraceOf(1);
    tree->SetVariable("Alarm", true);
    EXPECT_EQ(TraceOf(3), trace);
  }
}

TEST_F(BehaviorTreeTest, ATaskMayRestartOrDestroyItsOwnTree) {
  const auto tree = Start("Selector");
  Service<Script>().duringUpdate = {tree, &BehaviorTree::Restart};
  // The restart ends a and abandons the rest of the pass, so b never starts.
  EXPECT_EQ(TraceOf(2), "a1 /a a2 /a ");
  Service<Script>().duringUpdate = {tree, &BehaviorTree::Destroy};
  EXPECT_EQ(TraceOf(2), "a3 /a ");
}

TEST_F(BehaviorTreeTest, MistakesAreContentErrors) {
  // An unknown task, a sequence without children, and a field that the task does not have.
  for (const char* root : {R"("Nobody")", R"("Sequence")", R"({"TestWork": {"colour": 1}})"}) {
    AddAsset("BTree/Bad", std::string(R"({"root": )") + root + "}");
    EXPECT_THAT([] { Assets().Load<BehaviorTreeAsset>("BTree/Bad"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("BTree/Bad")));
  }
  const auto tree = Start("Selector");
  EXPECT_THROW(tree->SetVariable("Alarm", 1.f), ContentError);
  EXPECT_THROW(tree->SetVariable("Other", true), ContentError);
}

}  // namespace
}  // namespace engine
