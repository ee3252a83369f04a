/*
 * Plays music, effects and weapon sounds through one lasting source each, and gives every looping
 * effect an object of its own under the same root. OnInit makes these sources, and the other
 * methods use them without a check, so it has to run first. Ids become clips through the sound
 * table and a cache. The player's switches are read when a sound is started, not while it plays.
 */
#include "shell/audio_manager.h"

#include "config/sound_tables.h"
#include "data/hubs/setting_hub.h"
#include "engine/scene/scene.h"
#include "framework/extensions/scene_object_extension.h"
#include "framework/frame_helper.h"
#include "shell/res_manager.h"
#include "shell/table_manager.h"

namespace tarnwick {
namespace {

constexpr float kMusicVolume = 0.5f;
constexpr float kLoopRestartSeconds = 0.2f;
// Also the mark by which SetEffectAudioVolume tells the loops from the root's other children.
constexpr char kLoopObjectName[] = "EffectLoopAudioSource";

// Until the settings hub exists, sound and music count as switched on.
bool IsSoundOn() { return !SettingHub::Exists() || SettingHub::Ins().SettingData().OpenAudio(); }
bool IsMusicOn() { return !SettingHub::Exists() || SettingHub::Ins().SettingData().OpenMusic(); }

}  // namespace

void AudioManager::OnInit() {
  using SceneObject_Extension::FindOrCreateGobj;
  _root = FindOrCreateGobj("AudioRoot", CurrentScene().Find("Boot"));
  _root->survivesSceneLoads = true;
  _bgmRoot = FindOrCreateGobj("BgmAudiuoSource", _root);
  _eftRoot = FindOrCreateGobj("EffectAudiuoSource", _root);
  _weaponEftRoot = FindOrCreateGobj("WeaponAudiuoSource", _root);
  _bgmSource = _bgmRoot->Add<AudioSource>();
  _eftSource = _eftRoot->Add<AudioSource>();
  _weaponEftSource = _weaponEftRoot->Add<AudioSource>();
  FrameHelper::Ins().AddUpdate(FrameUpdateType::UPDATE, {this, &AudioManager::Update});
}

void AudioManager::Update() {
  for (auto& [id, data] : audioPlayDic) {
    // A timer may end slightly below zero and then rests; its entry stays until the next start
    // replaces it.
    if (data.Timer > 0) data.Timer -= Time::Delta();
  }
}

void AudioManager::PlayOnce(AudioSource& source, int audioID) {
  if (const ClipPtr clip = EffectClip(audioID)) {
    source.clip = clip;
    source.PlayOneShot(clip);
  }
}

void AudioManager::PlayBgm(int bgmID) {
  // With music off, the source is left untouched, so a track that is already playing goes on until
  // StopBgm.
  if (!IsMusicOn()) return;
  const ClipPtr clip = GetAudioClip(bgmID);
  if (!clip) return LogInfo(Format("未取到 Name = {0} 的背景音乐！", bgmID));
  _bgmSource->clip = clip;
  _bgmSource->loop = true;
  // Each start goes back to this volume, whatever SetAudioBgmVolume set before.
  _bgmSource->volume = kMusicVolume;
  _bgmSource->Play();
}

ObjectHandle AudioManager::PlayLoopEffect(int audioID) {
  const auto last = audioPlayDic.find(audioID);
  // After a start at 0 s, a call at 0.1 s gets an empty handle, while one at 0.3 s starts a second
  // loop beside the first if that was not stopped.
  if (last != audioPlayDic.end() && last->second.Timer > 0) return {};
  const ClipPtr clip = EffectClip(audioID);
  if (!clip) return {};

  const ObjectHandle loop = SceneObject::Create(kLoopObjectName, _root);
  _effectLoopSource = loop->Add<AudioSource>();
  _effectLoopSource->clip = clip;
  _effectLoopSource->loop = true;
  _effectLoopSource->volume = _loopVolume;
  _effectLoopSource->Play();
  // AudioData has no default constructor, so operator[] would not compile here.
  audioPlayDic.insert_or_assign(audioID, AudioData(_effectLoopSource, kLoopRestartSeconds));
  return loop;
}

void AudioManager::StopLoopEffect(ObjectHandle loop) {
  if (loop) loop->Destroy();
}

void AudioManager::SetEffectAudioVolume(float volume) {
  // The stored value is what later loops start with.
  _eftSource->volume = _weaponEftSource->volume = _loopVolume = volume;
  for (const SceneObject* child : _root->ChildList()) {
    if (child->name == kLoopObjectName) child->Get<AudioSource>()->volume = volume;
  }
}

void AudioManager::SetAudioBgmVolume(float volume) {
  _bgmSource->volume = volume;
  if (volume == 1) LogInfo(Format("SetAudioBgmVolume================={0}", volume));
  SetEffectAudioVolume(volume);
}

ClipPtr AudioManager::GetAudioClip(int audioID) {
  ClipPtr& clip = _curSceneClip[audioID];
  // Only a found clip ends the search here. A null entry is looked up again at the next call.
  if (clip) return clip;
  const auto* row = AllTabs().TbSound.GetOrDefault(audioID);
  return clip = row ? ResManager::Ins().LoadAsset<AudioClip>(row->Path) : nullptr;
}

ClipPtr AudioManager::GetAudioClip(const std::string& name) {
  ClipPtr& clip = _curSceneAllClip[name];
  if (!clip) clip = ResManager::Ins().LoadAsset<AudioClip>("Audios_" + name);
  return clip;
}

// Null while the sound is switched off.
ClipPtr AudioManager::EffectClip(int audioID) {
  // Leaving before the lookup keeps a muted effect from loading its clip or being logged as
  // missing.
  if (!IsSoundOn()) return nullptr;
  ClipPtr clip = GetAudioClip(audioID);
  if (!clip) LogInfo(Format("未取到 Name = {0} 的音效！", audioID));
  return clip;
}

}  // namespace tarnwick
