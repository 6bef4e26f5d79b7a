#pragma once
#include <string>

#include "engine/core/Component.h"

/// One audio channel on an object: a clip, a loop flag, a volume and a mute flag. Muting
/// silences the channel without stopping it, so muted sounds go on and come back where they
/// are. The pitch is kept for callers; the backends play at the clip's own pitch.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  std::string clip;  ///< resource path without extension, e.g. "Sound/BtnClick"; empty: none
  bool loop = false;
  float pitch = 1;

  float volume() const { return level; }
  void SetVolume(float volume);
  bool mute() const { return muted; }
  void SetMute(bool mute);

  /// Starts the clip from the beginning (a source without a clip stays silent).
  void Play();
  void Stop();
  bool isPlaying() const;

 private:
  float EffectiveVolume() const { return muted ? 0.0f : level; }

  int channelId = -1;
  float level = 1;
  bool muted = false;
};
