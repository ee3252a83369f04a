/*
 * Checks how scene objects and their components behave when spawned from templates, switched on
 * and off, cloned, laid out, reparented and carried through scene loads. A probe component appends
 * its lifecycle events to a shared journal, which is compared as one string, so their order counts
 * as much as their presence. The other tests look at handles, poses or error texts directly.
 */
#include "engine/scene/scene.h"

#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using SceneTest = test::EngineTest;

struct Journal {
  std::string text;
};

// Empties the journal as it reads it, so each expectation sees only the events since the last one.
std::string TakeJournal() { return std::exchange(Service<Journal>().text, {}); }

class Probe : public Component {
 public:
  // A template can set only the names given here; "speed" in the last test is refused for want of
  // one.
  void Describe(Fields& fields) override {
    fields("peers", peers);
    fields("quitsInUpdate", quitsInUpdate);
  }

  std::vector<Handle<Probe>> peers;
  bool quitsInUpdate = false;

 private:
  static void Note(const char* event) { Service<Journal>().text += event; }

  void OnWake() override { Note("wake "); }
  void OnEnable() override { Note("enable "); }
  void OnStart() override { Note("start "); }
  void OnDisable() override { Note("disable "); }
  void OnDestroy() override { Note("destroy "); }
  void OnUpdate() override {
    // Destroying the parent runs this probe's own disable and destroy events before the call
    // returns, so "update " is noted after them.
    if (quitsInUpdate) Host().Parent()->Destroy();
    Note("update ");
  }
};
REGISTER_COMPONENT(Probe);

TEST_F(SceneTest, ComponentsFollowTheirParentsActiveFlag) {
  const auto root = Spawn(R"({"active": false, "/A": {"Probe": {}}})");
  Step();
  EXPECT_EQ(TakeJournal(), "");
  root->SetActive(true);
  Step();
  EXPECT_EQ(TakeJournal(), "wake enable start update ");
  root->SetActive(false);
  Step();
  root->SetActive(true);
  root->Find<Probe>("A")->quitsInUpdate = true;
  Step(2);
  // Switching back on repeats enable but neither wake nor start, and the second step adds nothing
  // because the probe is gone.
  EXPECT_EQ(TakeJournal(), "disable enable disable destroy update ");
}

TEST_F(SceneTest, ACloneRefersToItsOwnPartsAndToTheSameOutsiders) {
  const auto root = Spawn(R"({"/In": {"Probe": {"peers": ["B", "../Out"]}, "/B": {"Probe": {}}},
                              "/Out": {"Probe": {}}})");
  const auto clone = root->Find("In")->Clone();
  EXPECT_THAT(clone->Get<Probe>()->peers, ElementsAre(clone->Find<Probe>("B"), root->Find<Probe>("Out")));
}

TEST_F(SceneTest, RectanglesFollowTheirParentAndReparentingKeepsTheWorldPose) {
  const auto root = Spawn(R"({"size": [200, 100], "/Bar": {"inset": [10, 20, 30, 0]},
      "/Dot": {"anchor": "top-right", "size": 10}, "/Turned": {"rotation": 90, "scale": 2}})");
  // The root spans -100 to 100 by -50 to 50. The inset runs left, top, right, bottom: -100 + 10,
  // 50 - 20, 100 - 30, -50 + 0.
  EXPECT_EQ(root->Find("Bar")->WorldRect(), (Rect{{-90, -50}, {70, 30}}));
  root->SetSize({400, 100});
  const auto dot = root->Find("Dot");
  EXPECT_EQ(dot->Position(), Vec2(200, 50));

  dot->SetParent(root->Find("Turned"));
  EXPECT_LT(Distance(dot->Position(), {200, 50}), 1e-3);
  EXPECT_EQ(dot->Rotation(), 0);
  // Half undoes the new parent's scale of 2.
  EXPECT_EQ(dot->LocalScale(), Vec2(0.5, 0.5));
}

TEST_F(SceneTest, ALoadKeepsSurvivorsAndAFailedOneKeepsEverything) {
  AddAsset("Scenes/Next", R"({"/New": {}})");
  const auto passing = SceneObject::Create("Passing");
  const auto lasting = SceneObject::Create("Lasting");
  lasting->survivesSceneLoads = true;

  const auto failed = CurrentScene().LoadAsync("Nowhere");
  Step();
  EXPECT_THAT(failed->Error(), HasSubstr("Scenes/Nowhere"));
  EXPECT_TRUE(passing);

  // Takes effect before it returns, so no step is needed before the handles are checked.
  CurrentScene().Load("Next");
  EXPECT_FALSE(passing);
  EXPECT_TRUE(lasting);
  EXPECT_TRUE(CurrentScene().Find("New"));
}

TEST_F(SceneTest, AMistakeInATemplateIsReportedWithItsPlace) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"@": "a.yaml:1", "Nothing": {}})", "a.yaml:1: Nothing: there is no such component"},
      {R"({"@": "a.yaml:1", "pos": "far"})", "a.yaml:1: pos: expected one number"},
      {R"({"Probe": {"@": "a.yaml:2", "speed": 1}})", "a.yaml:2: speed: there is no such field"},
      {R"({"Probe": {"@": "a.yaml:2", "peers": ["X"]}})", "a.yaml:2: peers: Root has no \"X\""}};
  for (const auto& mistake : cases) {
    EXPECT_THAT([&] { Spawn(mistake.first); },
                testing::ThrowsMessage<ContentError>(HasSubstr(mistake.second)));
  }
}

}  // namespace
}  // namespace engine
