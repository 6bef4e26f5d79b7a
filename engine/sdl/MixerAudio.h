#pragma once
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
class Resources;

/// Real sound through SDL_mixer: one mixer channel per engine channel, clips loaded once from
/// assets/<clip>.ogg, .wav or .mp3. A missing clip is logged once and plays as silence.
class MixerAudio final : public AudioBackend {
 public:
  /// None, with a log line, when the machine has no audio device.
  static std::unique_ptr<MixerAudio> Open(const Resources& assets);
  ~MixerAudio() override;
  MixerAudio(const MixerAudio&) = delete;
  MixerAudio& operator=(const MixerAudio&) = delete;

  bool Play(int channel, const std::string& clip, float volume, bool loop) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) const override;
  void PauseAll(bool pause) override;
  void Advance(double) override {}

 private:
  explicit MixerAudio(const Resources& assets) : assets(assets) {}
  Mix_Chunk* Load(const std::string& clip);
  void EnsureChannel(int channel);

  const Resources& assets;
  std::unordered_map<std::string, Mix_Chunk*> chunks;  // none for clips that failed
  int allocated = 0;
};
