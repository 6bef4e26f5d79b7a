#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"

/// Plays the game's sound effects and its background music. Callers name a clip (the member
/// name of the game's sound type, or a piano note "1" … "7"); the clip is the resource
/// "Sound/" + name. Until the audio backend lands, the manager only keeps the names it was
/// asked to play, oldest first, for the driver's dump.
class SoundManager : public Singleton<SoundManager> {
 public:
  /// A sound effect on a free effect channel; `vol` is a factor of the effects volume.
  void PlayAudio(std::string_view path, bool loop = false, float vol = 1);
  /// The music channel's clip, replacing what plays there; `vol` is a factor of the music volume.
  void PlayMusic(std::string_view path, bool loop, float vol);

  /// The clip names played since the previous call, oldest first; clears the list.
  std::vector<std::string> TakeRecentSounds();

 private:
  void Record(std::string_view kind, std::string_view path, bool loop, float vol);

  std::vector<std::string> recentSounds;
};
