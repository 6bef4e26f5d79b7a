#pragma once
#include <string>

#include "engine/audio/AudioBackend.h"

/// The sound of a simulated run, which nobody hears: a clip ends as it starts. The simulated
/// player makes a whole turn of clicks (purchases, upgrades, merges, claims) within one frame,
/// where a person spreads them over seconds; with the headless backend's clips lasting until
/// the next frame, such a turn would take all of the sound manager's effect channels and have
/// the rest of its sounds dropped as if the game were overloaded.
class SilentAudio final : public AudioBackend {
 public:
  bool Play(int, const std::string&, float, bool) override { return true; }
  void Stop(int) override {}
  void SetVolume(int, float) override {}
  bool IsPlaying(int) const override { return false; }
  void PauseAll(bool) override {}
  void Advance(double) override {}
};
