/*
 * Plays effects on the first free channel of a fixed set and music on a channel of its own, both
 * through StartClip. Awake makes the channels and must run before Start, which loads the volumes
 * and mutes or unmutes those channels from the stored switches. Muting acts on the channels and
 * not on playback, so clips started while muted still occupy a channel. Switches are stored on
 * every change, volumes only by SaveVolume.
 */
#include "framework/sound/SoundManager.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// These keys name values already in players' stores; under a changed key the old value is no
// longer found and the default applies.
const std::string kSoundKey = "SoundKorvo";
const std::string kMusicKey = "MusicKey";
const std::string kAudioVolumeKey = "audioVolume";
const std::string kMusicVolumeKey = "musicVolume";
constexpr float kSlowPitch = 0.7f;

std::string ClipPath(std::string_view name) { return "Sound/" + std::string(name); }

// A damaged store may hold a volume that is not a number; it would reach the mixer as one.
float ReadVolume(const std::string& key) {
  const float stored = Engine::Get().Prefs().GetFloat(key, 1);
  if (std::isfinite(stored)) return stored;
  Log::Warning("stored " + key + " is not a number; using 1");
  return 1;
}

}  // namespace

void SoundManager::Awake() {
  Engine::Get().DontDestroyOnLoad(gameObject());
  audioChannels.clear();
  // Creation order is also search order: FindAudioChannel prefers the earliest idle channel.
  for (int i = 0; i < audioChannelCount; ++i) audioChannels.push_back(&gameObject().AddComponent<AudioSource>());
  musicChannel = &gameObject().AddComponent<AudioSource>();
}

void SoundManager::Start() {
  InitVolume();
  ApplySavedSwitches();
}

void SoundManager::ApplySavedSwitches() {
  const PrefsStore& prefs = Engine::Get().Prefs();
  // A missing switch counts as open and is written back by ResumeSound. A value other than 1 or 2
  // matches neither branch and leaves the channels and the flag as they are.
  const int sound = prefs.GetInt(kSoundKey, SOUND_OPEN);
  if (sound == SOUND_OPEN) {
    ResumeSound();
  } else if (sound == SOUND_MUTE) {
    StopSound();
  }
  const int music = prefs.GetInt(kMusicKey, SOUND_OPEN);
  if (music == SOUND_OPEN) {
    ResumeMusic();
  } else if (music == SOUND_MUTE) {
    StopMusic();
  }
}

AudioSource* SoundManager::PlayAudio(std::string_view path, bool loop, float vol) {
  AudioSource* channel = FindAudioChannel();
  if (!channel) {
    Log::Error("null == audio source");
    return nullptr;
  }
  // The factors multiply: audioVolume 0.5 with vol 0.8 starts the clip at 0.4. The product is
  // taken once, so changing audioVolume later does not reach a clip already playing.
  StartClip(*channel, path, loop, audioVolume * vol);
  return channel;
}

AudioSource* SoundManager::FindAudioChannel() const {
  for (AudioSource* channel : audioChannels) {
    if (!channel->isPlaying()) return channel;
  }
  return nullptr;
}

void SoundManager::PlayMusic(std::string_view path, bool loop, float vol) {
  if (!musicChannel) return;
  StartClip(*musicChannel, path, loop, musicVolume * vol);
}

// A missing clip is the audio backend's to report; the channel then plays silence.
void SoundManager::StartClip(AudioSource& channel, std::string_view path, bool loop, float volume) {
  // Clip, loop and volume are set before Play so that playback starts with them. Pitch is not
  // touched here and carries over from the channel's previous use.
  channel.clip = ClipPath(path);
  channel.loop = loop;
  channel.SetVolume(volume);
  channel.Play();
  recentSounds.Add(path);
}

void SoundManager::StopSound() {
  SetEffectsMuted(true);
  soundOpen = false;
  Engine::Get().Prefs().SetInt(kSoundKey, SOUND_MUTE);
}

void SoundManager::ResumeSound() {
  SetEffectsMuted(false);
  Engine::Get().Prefs().SetInt(kSoundKey, SOUND_OPEN);
  soundOpen = true;
}

void SoundManager::StopMusic() {
  if (musicChannel) musicChannel->SetMute(true);
  musicOpen = false;
  Engine::Get().Prefs().SetInt(kMusicKey, SOUND_MUTE);
}

void SoundManager::ResumeMusic() {
  if (musicChannel) musicChannel->SetMute(false);
  musicOpen = true;
  Engine::Get().Prefs().SetInt(kMusicKey, SOUND_OPEN);
}

void SoundManager::SetEffectsMuted(bool muted) {
  for (AudioSource* channel : audioChannels) channel->SetMute(muted);
}

void SoundManager::InitVolume() {
  // This only loads the factors; they take effect with the next clip started.
  musicVolume = ReadVolume(kMusicVolumeKey);
  audioVolume = ReadVolume(kAudioVolumeKey);
}

void SoundManager::SaveVolume() {
  PrefsStore& prefs = Engine::Get().Prefs();
  prefs.SetFloat(kMusicVolumeKey, musicVolume);
  prefs.SetFloat(kAudioVolumeKey, audioVolume);
}

void SoundManager::ChangePitch() {
  for (AudioSource* channel : audioChannels) {
    if (channel->isPlaying()) channel->pitch = kSlowPitch;
  }
}

void SoundManager::ResumePitch() {
  // Idle channels are reset too, because a channel slowed while playing may have finished since
  // and would keep 0.7 for its next clip.
  for (AudioSource* channel : audioChannels) channel->pitch = 1;
}

void SoundManager::ClearAllAudioClip() {
  for (AudioSource* channel : audioChannels) channel->clip.clear();
}

void SoundManager::ClearMusicAudioClip() {
  if (musicChannel) musicChannel->clip.clear();
}

std::vector<std::string> SoundManager::TakeRecentSounds() { return recentSounds.Take(); }
