#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"

class AudioBackend;

/// Owns the audio backend and hands out channels to audio sources.
/// Reached through Engine::Get().Subsystem<AudioSystem>().
class AudioSystem : public EngineSystem {
 public:
  AudioSystem();
  ~AudioSystem() override;

  AudioBackend& Backend() { return *backend; }
  /// Replaces the backend; sounds playing on the old one stop.
  void SetBackend(std::unique_ptr<AudioBackend> replacement);

  int OpenChannel();
  void CloseChannel(int channel);

  /// Starts a clip on a channel.
  bool Play(int channel, const std::string& clip, float volume, bool loop);

  void BeginFrame() override;

 private:
  std::unique_ptr<AudioBackend> backend;
  std::vector<int> freeChannels;
  int nextChannel = 0;
};
