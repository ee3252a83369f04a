/*
 * Builds the tables, save and hubs that a test plays on, and rebuilds them to act out a relaunch.
 */
#include "data/hub_test.h"

#include "data/create_hubs.h"
#include "data/db/local_db_manager.h"
#include "engine/core/random.h"
#include "framework/frame_helper.h"
#include "shell/res_manager.h"

namespace test {

using namespace tarnwick;

void HubTest::StartHubs(DateTime now) {
  // Clock and chance are set before anything is created, so start-up code that uses them behaves
  // alike in each run.
  Service<WallClock>().Set(now);
  Random::Seed(1);
  TableManager::CreateInstance();
  FrameHelper::CreateFrameHelper();
  Modules().Create<LocalDbManager>();
  Modules().Create<ResManager>();
  TableManager::Ins().InitTables();
  CreateHubs(std::make_unique<FakePresenter>());
}

void HubTest::Reopen(DateTime now) {
  Restart();
  StartHubs(now);
}

void HubTest::PassSeconds(double seconds) { Service<WallClock>().Advance(TimeSpan::FromSeconds(seconds)); }

}  // namespace test
