/*
 * Checks which voices play for a source, how they follow its settings, and that sound really
 * reaches an output device. Most tests read the audio system's list of playing voices after
 * stepping frames. The last one lets SDL write its output to a file instead.
 */
#include "engine/audio/audio_source.h"

#include <fstream>
#include <thread>

#include "engine/audio/audio_system.h"
#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class AudioSourceTest : public test::EngineTest {
 protected:
  static ClipPtr Clip(const std::string& name) { return Assets().Load<AudioClip>("Audio/" + name); }
  static Handle<AudioSource> NewSource() { return SceneObject::Create("Source")->Add<AudioSource>(); }
};

TEST_F(AudioSourceTest, ShotsOverlapALoopAndEndByUnscaledTimeAndPitch) {
  const auto source = NewSource();
  const ClipPtr oneSecond = Clip("LaserLoop");
  source->clip = Clip("Click");
  source->loop = true;
  source->Play();
  // A second Play adds no second voice: only the loop and the one shot are counted below.
  source->Play();
  source->PlayOneShot(oneSecond);
  source->volume = 0.25f;
  source->pitch = 2;
  Time::SetScale(0);
  Step(28);
  ASSERT_EQ(Audio().Playing().size(), 2);
  // Volume and pitch were set after the shot began and still reach it.
  EXPECT_EQ(Audio().Playing().back().settings, (VoiceSettings{.volume = 0.25f, .pitch = 2}));
  // At pitch 2 the one-second clip lasts half a second, which falls between the 28 and the 32
  // frames stepped.
  Step(4);
  EXPECT_EQ(Audio().CountPlaying("Audio/LaserLoop"), 0);
  EXPECT_TRUE(source->IsPlaying());

  source->Host().Destroy();
  EXPECT_TRUE(Audio().Playing().empty());
}

TEST_F(AudioSourceTest, ACrowdOfOneClipIsThinnedOut) {
  const auto source = NewSource();
  for (int i = 0; i < 20; ++i) source->PlayOneShot(Clip("DeathBoss"));
  source->PlayOneShot(Clip("BossRoar"));
  // The 20 shots of one frame become a single voice, and the other clip is the second.
  EXPECT_EQ(Audio().Playing().size(), 2);
  for (int i = 0; i < 10; ++i) {
    Step(3);
    source->PlayOneShot(Clip("DeathBoss"));
  }
  EXPECT_EQ(Audio().CountPlaying("Audio/DeathBoss"), AudioSystem::kMostShotsOfAClip);
  // A last voice at position 0 shows that the newest shot was let in although the clip was at its
  // limit.
  EXPECT_EQ(Audio().Playing().back().position, 0);
}

TEST_F(AudioSourceTest, ADamagedClipIsAContentError) {
  AddAsset("Audio/Cut", Assets().Read("Audio/Click").substr(0, 42));
  EXPECT_THROW(Clip("Cut"), ContentError);
}

TEST_F(AudioSourceTest, MusicAndEffectsReachTheSoundCard) {
  const std::filesystem::path recording = DataFolder() / "sound.raw";
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), true);
  setenv("SDL_DISKAUDIODELAY", "1", true);
  setenv("SDL_AUDIODRIVER", "none-such", true);
  EXPECT_FALSE(Audio().OpenDevice());

  setenv("SDL_AUDIODRIVER", "disk", true);
  for (const char* name : {"HomeMusic", "LaserLoop"}) {
    ASSERT_TRUE(Audio().OpenDevice());
    const auto source = NewSource();
    source->clip = Clip(name);
    source->loop = true;
    source->Play();
    // The device writes on its own while the test waits, so the size is measured from here.
    const auto enough = std::filesystem::file_size(recording) + 50'000;
    while (std::filesystem::file_size(recording) < enough) std::this_thread::yield();
    Restart();

    std::ifstream file(recording, std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(file), {});
    // Silence is written as zero bytes, so only the others prove that the clip was heard.
    EXPECT_GT(bytes.size() - std::ranges::count(bytes, 0), 10'000) << name;
  }
}

}  // namespace
}  // namespace engine
