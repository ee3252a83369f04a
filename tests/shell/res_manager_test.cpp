/*
 * Loads assets through ResManager in its three ways, directly, by callback and by awaiting, and
 * checks what the cache keeps. Answers are collected in one list, so tests can see when they came
 * and whether they are the same object. Releasing a path is what lets go of an asset or of a
 * remembered failure.
 */
#include "shell/res_manager.h"

#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using TextPtr = AssetPtr<TextAsset>;

struct Resources : test::EngineTest {
  Resources() { AddAsset("Note", "hello"); }

  void Receive(const TextPtr& text) { received.push_back(text); }
  // The path is taken by value because the routine outlives the call that starts it and needs its
  // own copy.
  Routine Await(std::string path) { Receive(co_await res.LoadAssetAsync<TextAsset>(path)); }

  ResManager& res = Modules().Create<ResManager>();
  std::vector<TextPtr> received;
};

TEST_F(Resources, OverlappingLoadsShareOneAssetThatOneReleaseFrees) {
  res.LoadAssetAsync<TextAsset>("Note", {this, &Resources::Receive});
  StartRoutine(this, Await("Note"));
  EXPECT_TRUE(received.empty());
  Step();
  // The asset is cached by now, so this answer is there without another frame.
  res.LoadAssetAsync<TextAsset>("Note", {this, &Resources::Receive});
  // Held weakly, so that the test itself does not keep the asset alive.
  const std::weak_ptr<const TextAsset> note = res.LoadAsset<TextAsset>("Note");
  EXPECT_THAT(received, ElementsAre(note.lock(), note.lock(), note.lock()));

  // Drops the test's own references. After that the manager alone holds the asset, and one release
  // frees it although it was loaded four times.
  received.clear();
  Step();
  EXPECT_FALSE(note.expired());
  res.ReleaseRes("Note");
  EXPECT_TRUE(note.expired());
}

TEST_F(Resources, AFailedLoadIsRememberedUntilItsPathIsReleased) {
  EXPECT_FALSE(res.LoadAsset<TextAsset>("Late"));
  AddAsset("Late", "here now");
  // The asset exists now, but the remembered failure answers, without a second error.
  EXPECT_FALSE(res.LoadAsset<TextAsset>("Late"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Late")));
  res.ReleaseRes("Late");
  EXPECT_TRUE(res.LoadAsset<TextAsset>("Late"));
}

TEST_F(Resources, AnAssetOfAnotherKindIsNothingOrAnErrorButStaysCached) {
  res.LoadAsset<TextAsset>("Note");
  EXPECT_FALSE(res.LoadSprite("Note", "Coin"));
  // The callback must not run at all for an asset of another kind. A missing asset does call it,
  // with null.
  res.LoadAssetAsync<Atlas>("Note", {this, [](const AtlasPtr&) { ADD_FAILURE(); }});
  EXPECT_THAT(TakeErrors(), ElementsAre("Atlas_Note 图集没有找到！", HasSubstr("another kind")));
  EXPECT_TRUE(res.LoadAsset<TextAsset>("Note"));
}

TEST_F(Resources, TheCallbackTellsAMissingAssetFromOneOfAnotherKind) {
  res.LoadAssetAsync<Atlas>("Note", {this, [](const AtlasPtr&) { ADD_FAILURE(); }});
  res.LoadAssetAsync<TextAsset>("Absent", {this, &Resources::Receive});
  Step();
  EXPECT_THAT(received, ElementsAre(nullptr));
  EXPECT_THAT(TakeErrors(), Contains("Note is not of the kind asked for"));
}

}  // namespace
}  // namespace tarnwick
