/*
 * Audits an open prompt window while buttons are added to it one at a time, to pin down which
 * buttons without an action count as faults.
 */
#include "play/player/player.h"
#include "shell/game_test.h"
#include "ui/framework/popups/prompt_view.h"
#include "ui/framework/qb_button.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

using testing::HasSubstr;

class WindowAuditTest : public test::GameTest {
 protected:
  WindowAuditTest() { BootGame(); }

  static play::Player::Reply Audit() { return play::Player().Run("audit"); }
};

// A button that hears nothing is a fault in a window, unless it is locked or a backdrop that swallows taps.
TEST_F(WindowAuditTest, FindsAWindowsButtonThatDoesNothing) {
  UIManager::Ins().Show<PromptViewController>({2088});
  RunFor(0.5f);
  const ObjectHandle panel = At("PromptView/SafeArea");
  // The window passes by itself, so a later failure comes from the button that was added.
  EXPECT_TRUE(Audit().ok);

  const ObjectHandle silent = Spawn(R"({"size": 90, "HitArea": {}, "QbButton": {}})", panel);
  Step();
  const play::Player::Reply reply = Audit();
  EXPECT_FALSE(reply.ok);
  EXPECT_THAT(reply.json, HasSubstr("PromptView/SafeArea/Root: a button without an action"));

  // The same button passes once it is locked. It is destroyed all the same, so that the next
  // failure can only come from the plain Button.
  silent->Get<QbButton>()->SetLock(true);
  EXPECT_TRUE(Audit().ok);
  silent->Destroy();

  const ObjectHandle plain = Spawn(R"({"size": 90, "HitArea": {}, "Button": {}})", panel);
  Step();
  EXPECT_FALSE(Audit().ok);
  plain->Destroy();

  // It differs from the plain button above only in its size, which makes it a backdrop.
  Spawn(R"({"size": 9000, "HitArea": {}, "Button": {}})", panel);
  Step();
  EXPECT_TRUE(Audit().ok);
}

}  // namespace
}  // namespace tarnwick
