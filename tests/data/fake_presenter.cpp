/*
 * Plays the tap that takes a popup's reward.
 */
#include "data/fake_presenter.h"

#include "data/hubs/user_hub.h"

namespace test {

void FakePresenter::TakeReward() {
  // Empties popup first, so one that the action opens stays.
  const Popup taken = std::exchange(popup, std::nullopt).value();
  for (const auto& [id, num] : taken.items) tarnwick::UserHub::Ins().AddItemNum(id, num);
  taken.help.action();
}

}  // namespace test
