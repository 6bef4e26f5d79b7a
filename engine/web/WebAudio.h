#pragma once
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/resources/Resources.h"

/// Plays clips through the browser's Web Audio. Clips are decoded from the packed assets on
/// first use, so the first play of a clip starts a moment late; the browser holds all sound
/// until the player first touches or clicks the page.
class WebAudio final : public AudioBackend {
 public:
  explicit WebAudio(Resources assets) : assets(std::move(assets)) {}

  bool Play(int channel, const std::string& clip, float volume, bool loop) override;
  void Stop(int channel) override;
  void SetVolume(int channel, float volume) override;
  bool IsPlaying(int channel) const override;
  void PauseAll(bool pause) override;
  void Advance(double) override {}

 private:
  Resources assets;
  std::set<std::string> missing;  // clips already reported as not found
};
