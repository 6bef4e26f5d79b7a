/*
 * Ties a source to one channel number for its whole life and turns its clip, volume and mute state
 * into backend calls. A source built while no engine exists keeps channel -1, and its methods then
 * touch only its own fields. Starts go through AudioSystem::Play, which notes the clip's name.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

AudioSource::AudioSource() {
  if (Engine::Exists()) channelId = Engine::Get().Subsystem<AudioSystem>().OpenChannel();
}

AudioSource::~AudioSource() {
  // Subsystem would create an audio system on demand, so HasSubsystem is asked first.
  if (channelId >= 0 && Engine::Exists() && Engine::Get().HasSubsystem<AudioSystem>()) {
    Engine::Get().Subsystem<AudioSystem>().CloseChannel(channelId);
  }
}

void AudioSource::SetVolume(float volume) {
  level = std::clamp(volume, 0.0f, 1.0f);
  if (channelId >= 0) Engine::Get().Subsystem<AudioSystem>().Backend().SetVolume(channelId, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
  muted = mute;
  if (channelId >= 0) Engine::Get().Subsystem<AudioSystem>().Backend().SetVolume(channelId, EffectiveVolume());
}

void AudioSource::Play() {
  if (channelId < 0) return;
  AudioSystem& audio = Engine::Get().Subsystem<AudioSystem>();
  if (clip.empty()) {
    audio.Backend().Stop(channelId);
    return;
  }
  audio.Play(channelId, clip, EffectiveVolume(), loop);
}

void AudioSource::Stop() {
  if (channelId >= 0) Engine::Get().Subsystem<AudioSystem>().Backend().Stop(channelId);
}

bool AudioSource::isPlaying() const {
  return channelId >= 0 && Engine::Get().Subsystem<AudioSystem>().Backend().IsPlaying(channelId);
}
