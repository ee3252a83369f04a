#pragma once

#include "data/fake_presenter.h"
#include "engine/core/date_time.h"
#include "shell/table_manager.h"
#include "support/engine_test.h"

namespace test {

// A new player's game without a display: the real tables, a save of its own and every hub, with seeded chance
// and a clock that starts on a Monday morning and moves only with the frames.
class HubTest : public EngineTest {
 public:
  static engine::DateTime FirstStart() { return {2027, 1, 4, 9}; }

  HubTest() { StartHubs(FirstStart()); }

  // Starts the game on a run that has none yet.
  void StartHubs(engine::DateTime now);
  // Quits, and starts again on the same save.
  void Reopen(engine::DateTime now = engine::DateTime::Now());
  // Moves the clock without running a frame.
  void PassSeconds(double seconds);

  FakePresenter& Presenter() { return static_cast<FakePresenter&>(tarnwick::HubPresenter::Ins()); }

  // Lets a test change a row of the tables until the run ends.
  template <class Row>
  static Row& Edit(const Row& row) {
    return const_cast<Row&>(row);
  }
};

}  // namespace test
