/*
 * Plays sounds by their table ids through AudioManager and checks what the audio system has
 * playing. Most tests compare the clip paths and volumes that Heard returns, in the order in which
 * the sounds were started. Switches, time scale and effect volume are changed between the calls,
 * to show which sounds each of them reaches.
 */
#include "shell/audio_manager.h"

#include "config/sound_tables.h"
#include "data/hub_test.h"
#include "data/hubs/setting_hub.h"
#include "engine/audio/audio_system.h"

namespace tarnwick {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr int kClick = 1;
constexpr int kHomeMusic = 4;
constexpr int kBattleMusic = 5;
constexpr int kFlame = 103;
constexpr int kLaser = 107;

class AudioManagerTest : public test::HubTest {
 protected:
  AudioManagerTest() { AudioManager::CreateInstance(); }

  static AudioManager& Manager() { return AudioManager::Ins(); }

  // Each clip that is playing a frame from now, with its volume.
  std::vector<std::pair<std::string, float>> Heard() {
    Step();
    std::vector<std::pair<std::string, float>> heard;
    for (const PlayingSound& sound : Audio().Playing())
      heard.emplace_back(sound.clip->Path(), sound.settings.volume);
    return heard;
  }
};

TEST_F(AudioManagerTest, EverySoundRowHasAClipOfItsOwn) {
  std::set<ClipPtr> clips;
  for (const auto& row : AllTabs().TbSound.DataList) {
    const ClipPtr clip = Manager().GetAudioClip(row.ID);
    // The second member of insert's result is false for a clip that is already in the set, so two
    // rows that share a clip fail here, as does a row without one.
    EXPECT_TRUE(clip && clips.insert(clip).second) << row.Path;
  }
  for (const int music : {kHomeMusic, kBattleMusic}) EXPECT_GE(Manager().GetAudioClip(music)->Seconds(), 45);
}

TEST_F(AudioManagerTest, NewMusicReplacesTheOldAndUnknownIdsOnlyLog) {
  Manager().PlayBgm(kHomeMusic);
  Manager().PlayBgm(kBattleMusic);
  // An unknown id must not stop what is playing: the battle music is still heard below.
  Manager().PlayBgm(-7);
  Manager().PlayEffect(-8);
  EXPECT_FALSE(Manager().PlayLoopEffect(-8));
  EXPECT_THAT(LogLines(), Contains("未取到 Name = -7 的背景音乐！"));
  // PlayEffect and PlayLoopEffect log the same line, hence two of them.
  EXPECT_THAT(LogLines(), Contains("未取到 Name = -8 的音效！").Times(2));
  RunFor(70);
  EXPECT_THAT(Heard(), ElementsAre(Pair("Audio/BattleMusic", 0.5f)));
  Manager().StopBgm();
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioManagerTest, EachSwitchSilencesOnlyItsOwnKindOfSound) {
  SettingHub::Ins().SettingData().SetOpenAudio(false);
  Manager().PlayBgm(kHomeMusic);
  Manager().PlayEffect(kClick);
  Manager().PlayWeaponEffect(kFlame);
  // With the sound switched off there is no loop to hand out, so the handle is empty.
  EXPECT_FALSE(Manager().PlayLoopEffect(kLaser));
  EXPECT_THAT(Heard(), ElementsAre(Pair("Audio/HomeMusic", 0.5f)));

  SettingHub::Ins().SettingData().SetOpenAudio(true);
  SettingHub::Ins().SettingData().SetOpenMusic(false);
  // With the music switched off this neither starts the battle music nor stops the home music,
  // which was started earlier and plays on.
  Manager().PlayBgm(kBattleMusic);
  Manager().PlayEffect(kClick);
  EXPECT_THAT(Heard(), ElementsAre(Pair("Audio/HomeMusic", 0.5f), Pair("Audio/Click", 1)));
}

TEST_F(AudioManagerTest, LoopsAreGuardedByGameTimeAndStopSingly) {
  const ObjectHandle first = Manager().PlayLoopEffect(kLaser);
  Time::SetScale(0);
  // No game time passes in these 30 frames, so the guard against a quick repeat still holds. The
  // 13 frames at normal speed below are enough to end it.
  Step(30);
  EXPECT_FALSE(Manager().PlayLoopEffect(kLaser));
  Time::SetScale(1);
  Step(13);
  const ObjectHandle second = Manager().PlayLoopEffect(kLaser);
  EXPECT_EQ(Heard().size(), 2);

  Manager().StopLoopEffect(first);
  EXPECT_EQ(Heard().size(), 1);
  // Stopping a loop twice has to be harmless.
  Manager().StopLoopEffect(first);
  Manager().StopLoopEffect(second);
  EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(AudioManagerTest, TheEffectVolumeReachesEveryLiveAndNewEffectButNotTheMusic) {
  Manager().PlayBgm(kHomeMusic);
  Manager().PlayLoopEffect(kLaser);
  Manager().PlayEffect(kClick);
  Manager().PlayWeaponEffect(kFlame);
  Manager().SetEffectAudioVolume(0);
  // Started after the volume was set, so it shows that new effects take the volume over as well as
  // live ones.
  Manager().PlayLoopEffect(kFlame);
  // The music keeps its 0.5 at either effect volume.
  const auto expected = [](float volume) {
    return ElementsAre(Pair("Audio/HomeMusic", 0.5f), Pair("Audio/LaserLoop", volume),
                       Pair("Audio/Click", volume), Pair("Audio/Flame", volume), Pair("Audio/Flame", volume));
  };
  EXPECT_THAT(Heard(), expected(0));
  Manager().SetEffectAudioVolume(1);
  EXPECT_THAT(Heard(), expected(1));
}

}  // namespace
}  // namespace tarnwick
