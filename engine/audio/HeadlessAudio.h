#pragma once
#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

/// Plays nothing and keeps track of what would be playing. A clip lasts until the next frame
/// unless a length is set for it; looping clips play until stopped. Runs are repeatable.
class HeadlessAudio final : public AudioBackend {
 public:
  /// How long `clip` plays, in seconds of game time.
  void SetClipLength(const std::string& clip, double seconds) { lengths[clip] = seconds; }

  bool Play(int channel, const std::string& clip, float volume, bool loop) override;
  void Stop(int channel) override { playing.erase(channel); }
  void SetVolume(int, float) override {}
  bool IsPlaying(int channel) const override { return playing.count(channel) != 0; }
  void PauseAll(bool pause) override { paused = pause; }
  void Advance(double seconds) override;

 private:
  struct Playing {
    double remaining = 0;
    bool loop = false;
  };
  std::map<std::string, double> lengths;
  std::map<int, Playing> playing;
  bool paused = false;
};
