#pragma once
#include <string>

/// Plays clips on numbered channels. A clip is a resource path below assets/ without extension
/// ("Sound/BtnClick"); a channel plays one clip at a time and starting another replaces it.
/// Volumes are 0..1 and already include muting. The engine owns one backend at a time: a
/// headless one by default, SDL_mixer while a window runs.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// False, with a log line, when the clip cannot be loaded: the channel then stays silent.
  virtual bool Play(int channel, const std::string& clip, float volume, bool loop) = 0;
  virtual void Stop(int channel) = 0;
  virtual void SetVolume(int channel, float volume) = 0;
  virtual bool IsPlaying(int channel) const = 0;
  /// Holds every channel where it is (the app went to the background) or lets them go on.
  virtual void PauseAll(bool pause) = 0;
  /// Game time passing, for backends that play no real sound.
  virtual void Advance(double seconds) = 0;
};
