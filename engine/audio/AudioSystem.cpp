/*
 * Forwards playback to the current backend, recycles channel numbers and moves the backend on by
 * each frame's time.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/HeadlessAudio.h"
#include "engine/core/Engine.h"

AudioSystem::AudioSystem() : backend(std::make_unique<HeadlessAudio>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> replacement) {
  // Null brings back the headless backend, so the pointer stays usable.
  backend = replacement ? std::move(replacement) : std::make_unique<HeadlessAudio>();
}

int AudioSystem::OpenChannel() {
  if (freeChannels.empty()) return nextChannel++;
  const int channel = freeChannels.back();
  freeChannels.pop_back();
  return channel;
}

void AudioSystem::CloseChannel(int channel) {
  // Stopped before the number is freed, so the next owner does not inherit a playing clip.
  backend->Stop(channel);
  freeChannels.push_back(channel);
}

bool AudioSystem::Play(int channel, const std::string& clip, float volume, bool loop) {
  return backend->Play(channel, clip, volume, loop);
}

void AudioSystem::BeginFrame() { backend->Advance(Engine::Get().Time().deltaTime); }
