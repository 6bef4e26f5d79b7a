#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "framework/RecentNames.h"
#include "framework/Singleton.h"

class AudioSource;

/// Plays the game's sound effects and its background music. It owns a fixed pool of effect
/// channels and one music channel, all audio sources on its own object, and keeps the effects
/// and music switches in the preference store. Callers name a clip (the member name of the
/// game's sound type, or a piano note "1" … "7"); the clip is the resource "Sound/" + name.
/// The manager survives scene loads.
class SoundManager : public Singleton<SoundManager> {
 public:
  static constexpr int SOUND_OPEN = 1;  ///< stored switch value: on
  static constexpr int SOUND_MUTE = 2;  ///< stored switch value: muted

  /// Number of effect channels; a setting, read when the manager wakes.
  int audioChannelCount = 10;
  /// The effect channels in creation order; components on this object.
  std::vector<AudioSource*> audioChannels;
  AudioSource* musicChannel = nullptr;
  bool soundOpen = true;
  bool musicOpen = true;
  float audioVolume = 1;  ///< factor on every effect's volume
  float musicVolume = 1;  ///< factor on the music's volume

  /// Keeps the object across scene loads and makes the channels.
  void Awake() override;
  /// Reads the saved volumes, then applies the saved switches.
  void Start() override;

  /// Plays an effect on the first idle channel at `vol` × audioVolume. None, with an error
  /// line, when every channel is busy: the effect is dropped. The effects switch is not
  /// consulted; a muted channel plays silently.
  AudioSource* PlayAudio(std::string_view path, bool loop = false, float vol = 1);
  /// The first effect channel that is not playing, or none.
  AudioSource* FindAudioChannel() const;
  /// Replaces what the music channel plays, at `vol` × musicVolume.
  void PlayMusic(std::string_view path, bool loop, float vol);

  /// Mute / unmute every effect channel and store the switch at once.
  void StopSound();
  void ResumeSound();
  /// Mute / unmute the music channel and store the switch at once; the music goes on
  /// underneath, so unmuting continues where it is.
  void StopMusic();
  void ResumeMusic();
  bool SoundOpen() const { return soundOpen; }
  bool MusicOpen() const { return musicOpen; }

  void InitVolume();
  void SaveVolume();
  /// Pitch 0.7 on every effect channel playing now; ResumePitch puts 1 on all of them.
  void ChangePitch();
  void ResumePitch();
  void ClearAllAudioClip();
  void ClearMusicAudioClip();

  /// The clip names started since the previous call, oldest first (the last 512); clears the list.
  std::vector<std::string> TakeRecentSounds();

 private:
  void ApplySavedSwitches();
  void SetEffectsMuted(bool muted);
  void StartClip(AudioSource& channel, std::string_view path, bool loop, float volume);

  RecentNames recentSounds;
};
