/*
 * Checks the mixer's output sample by sample, with left and right alternating in each stream.
 */
#include "engine/audio/voice_mixer.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;

std::shared_ptr<const Samples> Sound(Samples samples) {
  return std::make_shared<Samples>(std::move(samples));
}

Samples Mix(VoiceMixer& mixer, size_t frames) {
  Samples stream(frames * VoiceMixer::kChannels);
  mixer.MixInto(stream);
  return stream;
}

TEST(VoiceMixerTest, MixesShotsAndLoopsAtTheirVolumeAndPitch) {
  VoiceMixer mixer;
  mixer.Start(1, Sound({100, 0, 200, 0, 300, 0, 400, 0}), {.volume = 0.5f, .pitch = 2});
  mixer.Start(2, Sound({0, 10, 0, 30}), {.pitch = 0.5f, .loop = true});
  // The shot skips every other frame at half volume: 50, 150, then nothing. The loop moves half a
  // frame at a time, so values between 10 and 30 are interpolated, also across its seam.
  EXPECT_THAT(Mix(mixer, 5), ElementsAre(50, 10, 150, 20, 0, 30, 0, 20, 0, 10));

  mixer.Stop(2);
  EXPECT_GT(Mix(mixer, 1000)[1], 15) << "a stop glides";
  EXPECT_THAT(Mix(mixer, 10), Each(0));
}

TEST(VoiceMixerTest, ACrowdOfVoicesIsTurnedDownWithItsShapeKept) {
  VoiceMixer mixer;
  for (VoiceId id = 0; id < 40; ++id) mixer.Start(id, Sound({20000, -20000, 10000, -10000}), {.loop = true});
  const Samples stream = Mix(mixer, 2);
  EXPECT_THAT(stream[0], testing::AllOf(testing::Gt(30000), testing::Lt(INT16_MAX)));
  // 40 voices add up to 800,000, far beyond 16 bits. Plain clipping would flatten both frames to
  // the same value, while scaling keeps the second at half the first.
  EXPECT_NEAR(stream[2], stream[0] / 2.0, 20);
}

}  // namespace
}  // namespace engine
