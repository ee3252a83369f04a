/*
 * Checks when singletons can be found and when they no longer can, both for plain objects and for
 * components on a scene object.
 */
#include "framework/singleton.h"

#include "framework/component_singleton.h"
#include "support/engine_test.h"

namespace tarnwick {
namespace {

using Singletons = test::EngineTest;

struct Fault {
  bool armed = false;
};

struct Hub : BaseSingleton<Hub> {
  void OnInit() override {
    if (Service<Fault>().armed) throw std::runtime_error("cannot start");
    // Going through Ins() needs the instance to be reachable already while OnInit runs.
    ++Ins().inits;
  }

  int inits = 0;
};

TEST_F(Singletons, AFailedInitLeavesNoInstanceAndTheNextOneStartsOnce) {
  Service<Fault>().armed = true;
  // The throw has to undo the registration made before OnInit, or a half-started Hub would remain.
  EXPECT_THROW(Hub::CreateInstance(), std::runtime_error);
  EXPECT_FALSE(Hub::Exists());

  Service<Fault>().armed = false;
  EXPECT_EQ(&Hub::CreateInstance(), &Hub::CreateInstance());
  EXPECT_EQ(Hub::Ins().inits, 1);
  Hub::Ins().Dispose();
  EXPECT_FALSE(Hub::Exists());
}

struct Beacon : BaseComponentSingleton<Beacon> {};

TEST_F(Singletons, DestroyingADuplicateComponentKeepsTheRegisteredOne) {
  Beacon& first = Beacon::CreateComponentInstance();
  EXPECT_EQ(first.Host().name, "Beacon");
  EXPECT_EQ(&Beacon::CreateComponentInstance(), &first);

  SceneObject::Create("Other")->Add<Beacon>()->Destroy();
  EXPECT_EQ(&Beacon::Ins(), &first);
  first.Host().Destroy();
  EXPECT_FALSE(Beacon::Exists());
}

}  // namespace
}  // namespace tarnwick
