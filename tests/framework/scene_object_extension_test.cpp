/*
 * Builds small object trees and checks helpers that clear, search, copy and relayer children, then
 * a generator and a component pool that create objects on their own.
 */
#include "framework/extensions/scene_object_extension.h"

#include "framework/library/base_pool.h"
#include "framework/library/scene_generator.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using namespace SceneObject_Extension;
using testing::ElementsAre;
using SceneWork = test::EngineTest;

struct Spark : Component, IPoolObject<int> {
  void Refresh(const int& value) override { heat = value; }
  void Release() override { heat = 0; }
  void Destroy() override { Host().Destroy(); }

  int heat = 0;
};

TEST_F(SceneWork, ClearingSparesInactiveChildrenAndLayersGoOneLevelDown) {
  const ObjectHandle list = FindOrCreateGobj("List");
  const ObjectHandle cell = FindOrCreateGobj("Cell", list);
  const ObjectHandle icon = FindOrCreateGobj("Icon", cell);
  // This one sits on the list itself and must not turn up in the search of its children below.
  list->Add<Spark>();
  const auto spark = icon->Add<Spark>();
  cell->SetActive(false);
  cell->SetLocalPosition({3, 4});
  // The copy is placed at the parent's origin, not at the (3, 4) of its source; being active, it
  // is what ClearAllChild removes.
  const ObjectHandle copy = Instantiate(cell, list);
  copy->SetActive(true);
  EXPECT_EQ(copy->LocalPosition(), Vec2());

  ClearAllChild(list);
  EXPECT_THAT(list->Children(), ElementsAre(cell));
  EXPECT_THAT(GetComInChilds<Spark>(list), ElementsAre(spark));
  EXPECT_FALSE(FindCom<Spark>(copy, "Icon"));
  SetLayer(list, "Monster");
  EXPECT_EQ(cell->layer, LayerNamed("Monster"));
  EXPECT_EQ(icon->layer, kDefaultLayer);
}

TEST_F(SceneWork, AGeneratorStandsActiveCopiesInARow) {
  const ObjectHandle strip = Spawn(R"({"pos": [5, 0], "/Tile": {"active": false, "pos": [1, 2], "scale": 3},
      "SceneGenerator": {"itemCopy": "Tile", "count": 2, "width": 10}})");
  strip->Get<SceneGenerator>()->Generate();
  ASSERT_EQ(strip->ChildCount(), 3);
  EXPECT_TRUE(strip->Child(2)->IsActive());
  // Strip 5, tile 1, one width of 10 and the point's own 1 make 17, so the tile's scale of 3 is
  // not carried over.
  EXPECT_EQ(strip->Child(2)->ToWorld({1, 0}), Vec2(17, 2));
}

struct SparkPool : BaseComponentPool<Spark, SparkPool, int> {
  using BaseComponentPool::BaseComponentPool;
  Handle<Spark> CreateObj(const int&) override { return SceneObject::Create("Spark")->Add<Spark>(); }
};

TEST_F(SceneWork, AComponentPoolParksIdleObjectsFarAwayAndClearsThoseInUseToo) {
  const auto pool = SparkPool::GetPool("Sparks", "Spark");
  const auto idle = pool->GetObject(1);
  const auto busy = pool->GetObject(2);
  pool->RecycleObj(idle);
  EXPECT_EQ(idle->Host().Position().x, PoolRoot::FARDIS);
  EXPECT_EQ(busy->Host().Parent(), PoolRoot("Sparks").ShowRoot);
  EXPECT_EQ(busy->heat, 2);
  pool->ClearAll();
  // Handles turn false once their objects are destroyed, which shows that ClearAll reached the one
  // still in use.
  EXPECT_FALSE(idle || busy);
}

}  // namespace
}  // namespace tarnwick
