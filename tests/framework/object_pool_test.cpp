/*
 * Follows objects through a pool by logging its release and destroy callbacks, with checks on
 * double returns, capacity and objects that died while idle.
 */
#include "framework/object_pool.h"

#include "support/engine_test.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;

class Pools : public test::EngineTest {
 protected:
  using Pool = ObjectPool<ObjectHandle, std::string>;

  ObjectHandle Create(const std::string& name) { return SceneObject::Create(name); }
  // Recycle is entered again from inside Recycle here, so the pool must already count the object
  // as given back, or the calls would never end.
  void Release(ObjectHandle object) {
    LogInfo("release " + object->name);
    // As an object does that gives itself back when it is switched off.
    pool->Recycle("x", object);
  }
  void Destroy(ObjectHandle object) { LogInfo("destroy " + object->name); }

  void SetUp() override {
    pool =
        Pool::GetPool("Test", {this, &Pools::Create}, {}, {this, &Pools::Release}, {this, &Pools::Destroy});
  }

  Pool::Ptr pool;
};

TEST_F(Pools, AnObjectGivenBackTwiceIsQueuedOnce) {
  const ObjectHandle a = pool->GetObject("x", "a");
  pool->Recycle("x", a);
  pool->Recycle("y", a);
  EXPECT_EQ(pool->GetObject("x", "unused"), a);
  EXPECT_EQ(pool->GetObject("y", "b")->name, "b");
  pool->Recycle("x", a);
  pool->Recycle("x", a);
  pool->ClearAll();
  // Four returns give two releases, one for each time the object was out; b is still in use and is
  // not destroyed.
  EXPECT_THAT(LogLines(), ElementsAre("release a", "release a", "destroy a"));
}

TEST_F(Pools, HandsOutTheOldestLivingObjectAndDropsWhatExceedsTheCapacity) {
  // With room for three, the fourth object returned is the one destroyed, not the oldest.
  pool->SetCapacity(3);
  const std::array objects = {Create("a"), Create("b"), Create("c"), Create("d")};
  for (const ObjectHandle object : objects) pool->Recycle("x", object);
  EXPECT_EQ(LogLines().back(), "destroy d");
  objects[0]->Destroy();
  Step();
  for (const char* name : {"b", "c", "new"}) EXPECT_EQ(pool->GetObject("x", "new")->name, name);
}

}  // namespace
}  // namespace tarnwick
