/*
 * Drives rewarded ads from the request to the single answer its callback gets. Requests go through
 * ShowRewardAd, whose callback appends to one list of answers, so the tests can check both the
 * outcome and how many answers came. Two tests play the LocalVideo film in the scene. The other
 * two install a provider that reports nothing, keep the listener it was handed and make the
 * reports by hand, which puts the timing in the test's control.
 */
#include "shell/video/advertisement.h"

#include "data/hubs/user_hub.h"
#include "engine/scene/scene.h"
#include "framework/messages/event_name_define.h"
#include "shell/game_test.h"
#include "shell/settings.h"
#include "shell/video/net_loading_view.h"
#include "ui/framework/ui_manager.h"

namespace tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Says nothing by itself: the test speaks for it.
struct SilentProvider : VideoProvider {
  void Start(const VideoConfiguration&, StartCallback) override {}
  void Load(const VideoSlot&, std::shared_ptr<VideoLoadListener> asking) override { listener = asking; }

  std::shared_ptr<VideoLoadListener> listener;
};

struct SilentVideo : RewardVideo {
  void Show(std::shared_ptr<VideoShowListener> listener) override { showings.push_back(listener); }

  std::vector<std::shared_ptr<VideoShowListener>> showings;
};

class Videos : public test::GameTest {
 protected:
  Videos() {
    BootGame();
    // Brings the coupons to zero, since a coupon would answer a request in place of the film.
    UserHub::Ins().SubAdCoupon(UserHub::Ins().GetAdCoupon());
  }

  bool Request() {
    return Advertisement::Instance().ShowRewardAd({this, [this](bool earned) { answers.push_back(earned); }});
  }
  static bool IsCovered() { return bool(UIManager::Ins().GetWindow<NetLoadingViewController>()); }
  static SilentProvider& UseSilentProvider() {
    auto provider = MakeOwned<SilentProvider>();
    // Taken before the provider is moved away, as the local pointer is of no use afterwards.
    SilentProvider& kept = *provider;
    Advertisement::Instance().Reward().SetProvider(std::move(provider));
    return kept;
  }

  std::vector<bool> answers;
};

TEST_F(Videos, OnlyAFilmSeenToItsEndEarnsTheRewardEvenWhilePaused) {
  Time::SetScale(0);
  EXPECT_TRUE(Request());
  // A request made while another is running is refused and gets no answer, so the list below holds
  // one true, not two.
  EXPECT_FALSE(Request());
  RunFor(4.8f);
  EXPECT_EQ(TextAt("LocalVideo/SafeArea/Timer"), "1");
  EXPECT_THAT(answers, IsEmpty());
  // The timer shows 1 after 4.8 seconds and the reward is there by 5.2, although the time scale is
  // zero throughout.
  RunFor(0.4f);
  EXPECT_THAT(answers, ElementsAre(true));

  Request();
  RunFor(1);
  Tap("LocalVideo/SafeArea/CloseBtn");
  EXPECT_THAT(answers, ElementsAre(true, false));
  EXPECT_FALSE(IsCovered());
  EXPECT_FALSE(CurrentScene().Find("LocalVideo"));
}

TEST_F(Videos, ACouponOrTheDevelopmentSwitchReplacesTheFilm) {
  UserHub::Ins().AddAdCoupon(1);
  int refreshes = 0;
  EventManager::Ins().AddEvent(EventNameDefine::CHANGEADIMG,
                               {this, [&](const IEventMessage*) { ++refreshes; }});
  Request();
  EXPECT_EQ(UserHub::Ins().GetAdCoupon(), 0);
  Settings::Get().development = true;
  // The coupon is spent by now, so this answer comes from the switch. It raises no event, which
  // keeps refreshes at 1.
  Request();
  EXPECT_THAT(answers, ElementsAre(true, true));
  EXPECT_EQ(refreshes, 1);
  EXPECT_FALSE(IsCovered());
}

TEST_F(Videos, ACallbackThatThrowsBlocksNothing) {
  SilentProvider& provider = UseSilentProvider();
  Advertisement::Instance().ShowRewardAd({this, [](bool) { throw std::runtime_error("oops"); }});
  provider.listener->OnError(1, "no fill");
  EXPECT_THAT(TakeErrors(), ElementsAre("oops"));
  EXPECT_FALSE(IsCovered());
  EXPECT_TRUE(Request());
}

TEST_F(Videos, TheFirstReportDecidesAndEachCoverHasItsOwnTenSeconds) {
  SilentProvider& provider = UseSilentProvider();
  Request();
  RunFor(6);
  const auto video = std::make_shared<SilentVideo>();
  provider.listener->OnRewardVideoAdLoad(video);
  provider.listener->OnRewardVideoCached(video);
  ASSERT_EQ(video->showings.size(), 1);
  video->showings[0]->OnRewardArrived(false);
  // A later report cannot change the answer: the first said false, and no second entry appears.
  video->showings[0]->OnRewardArrived(true);
  EXPECT_THAT(answers, ElementsAre(false));

  Request();
  // The first request used up 6 seconds. If its limit still ran, it would lift this cover after 4,
  // but the cover stands at 9 and is gone by 10.1.
  RunFor(9);
  EXPECT_TRUE(IsCovered());
  RunFor(1.1f);
  EXPECT_FALSE(IsCovered());
}

}  // namespace
}  // namespace tarnwick
