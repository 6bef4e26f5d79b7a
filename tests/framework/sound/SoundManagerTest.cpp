/*
 * Runs the sound manager inside a real engine whose audio backend is swapped for one that records
 * every start, stop and volume. Tests write the stored preferences first and call StartManager
 * afterwards, because the manager reads them when it starts. They then compare three views of the
 * result: the manager's fields, the stored preferences and what reached the backend. To ask about
 * one source's channel, a test calls Remember straight after the sound starts, since it takes the
 * channel of the latest recorded start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/sound/SoundManager.h"

namespace {

/// Keeps what each channel was asked to do; a sound plays until the test finishes it.
class RecordingBackend final : public AudioBackend {
 public:
  struct Start {
    int channel;
    std::string clip;
    float volume;
    bool loop;
  };
  std::vector<Start> starts;
  std::map<int, float> volumes;  // the channel's current volume, mute included
  std::map<int, bool> playing;

  bool Play(int channel, const std::string& clip, float volume, bool loop) override {
    starts.push_back({channel, clip, volume, loop});
    volumes[channel] = volume;
    playing[channel] = true;
    return true;
  }
  void Stop(int channel) override { playing[channel] = false; }
  void SetVolume(int channel, float volume) override { volumes[channel] = volume; }
  bool IsPlaying(int channel) const override {
    // A channel that was never started has no entry and counts as idle.
    const auto it = playing.find(channel);
    return it != playing.end() && it->second;
  }
  void PauseAll(bool) override {}
  void Advance(double) override {}
};

class SoundManagerTest : public ::testing::Test {
 protected:
  Engine engine;
  // Must be declared after engine, since members are initialized in order of declaration and this
  // one calls into it.
  Scene& scene = engine.LoadScene("Game");
  // Not owned: the audio system holds the backend, and this pointer is kept only to read the
  // recordings.
  RecordingBackend* backend = nullptr;
  std::vector<std::string> errors;
  Log::Sink previousSink;

  SoundManagerTest() {
    auto owned = std::make_unique<RecordingBackend>();
    backend = owned.get();
    engine.Subsystem<AudioSystem>().SetBackend(std::move(owned));
    previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
      // Only errors are kept, so a test can compare the whole list without other log lines getting
      // in.
      if (level == Log::Level::Error) errors.emplace_back(line);
    });
  }
  // The sink captures this fixture, so the previous one has to be put back before the fixture is
  // gone; a later log line would otherwise reach a dead object.
  ~SoundManagerTest() override { Log::SetSink(previousSink); }

  /// Builds the manager as the scene does (inactive, configured, activated) and runs its start.
  SoundManager& StartManager(int channels = 10) {
    GameObject& object = scene.CreateObject("SoundManager");
    // Adding the component to an active object could start it before the channel count is set.
    object.SetActive(false);
    SoundManager& manager = object.AddComponent<SoundManager>();
    manager.audioChannelCount = channels;
    object.SetActive(true);
    engine.Frame(1.0 / 30);
    return manager;
  }

  // Throws if the source was not passed to Remember first, because both lookups use at().
  float Volume(const AudioSource* channel) const { return backend->volumes.at(ChannelOf(channel)); }
  bool Playing(const AudioSource* channel) const { return backend->IsPlaying(ChannelOf(channel)); }
  // The backend channel a source plays on: the one its last start went to.
  int ChannelOf(const AudioSource* source) const { return channelOf.at(source); }
  void Remember(const AudioSource* source) {
    // A failed assertion leaves only this helper, not the test that called it, and the source then
    // stays without a channel.
    ASSERT_FALSE(backend->starts.empty());
    channelOf[source] = backend->starts.back().channel;
  }

  std::map<const AudioSource*, int> channelOf;
};

TEST_F(SoundManagerTest, FreshInstallStartsOnAndStoresBothSwitches) {
  SoundManager& sound = StartManager();
  EXPECT_TRUE(sound.SoundOpen());
  EXPECT_TRUE(sound.MusicOpen());
  // In both preferences 1 stands for on and 2 for off. With nothing stored, the manager chooses on
  // and writes it back at start.
  EXPECT_EQ(engine.Prefs().GetInt("SoundKorvo"), 1);
  EXPECT_EQ(engine.Prefs().GetInt("MusicKey"), 1);
  EXPECT_FLOAT_EQ(sound.audioVolume, 1);
  EXPECT_FLOAT_EQ(sound.musicVolume, 1);
  EXPECT_EQ(sound.audioChannels.size(), 10u);
  ASSERT_NE(sound.musicChannel, nullptr);
  EXPECT_EQ(&sound.gameObject().scene(), &engine.PersistentScene());  // survives scene loads
}

TEST_F(SoundManagerTest, SavedSwitchesAndVolumesAreHonouredAtStart) {
  engine.Prefs().SetInt("SoundKorvo", 2);
  engine.Prefs().SetInt("MusicKey", 2);
  engine.Prefs().SetFloat("audioVolume", 0.5f);
  engine.Prefs().SetFloat("musicVolume", 0.5f);
  SoundManager& sound = StartManager();
  EXPECT_FALSE(sound.SoundOpen());
  EXPECT_FALSE(sound.MusicOpen());

  // A muted effect still takes a channel but reaches the mixer silent.
  AudioSource* click = sound.PlayAudio("BtnClick");
  ASSERT_NE(click, nullptr);
  Remember(click);
  EXPECT_TRUE(Playing(click));
  // Muting acts on the way to the backend, which gets 0, while the source keeps its own volume of
  // 0.5 for the moment the sound is switched on again.
  EXPECT_FLOAT_EQ(Volume(click), 0);
  EXPECT_FLOAT_EQ(click->volume(), 0.5f);

  sound.PlayMusic("BGM", true, 0.2f);
  Remember(sound.musicChannel);
  EXPECT_FLOAT_EQ(Volume(sound.musicChannel), 0);
  sound.ResumeMusic();
  sound.ResumeSound();
  // The music was asked for at 0.2 and the stored music volume is 0.5, so 0.1 reaches the backend
  // once it is unmuted.
  EXPECT_FLOAT_EQ(Volume(sound.musicChannel), 0.1f);
  EXPECT_FLOAT_EQ(Volume(click), 0.5f);
  EXPECT_EQ(engine.Prefs().GetInt("SoundKorvo"), 1);
  EXPECT_EQ(engine.Prefs().GetInt("MusicKey"), 1);
}

TEST_F(SoundManagerTest, UnknownStoredSwitchValuesChangeNothing) {
  // Neither 7 nor 0 is one of the two switch values, so both switches keep their default of on and
  // the stored numbers are not overwritten.
  engine.Prefs().SetInt("SoundKorvo", 7);
  engine.Prefs().SetInt("MusicKey", 0);
  SoundManager& sound = StartManager();
  EXPECT_TRUE(sound.SoundOpen());
  EXPECT_TRUE(sound.MusicOpen());
  EXPECT_EQ(engine.Prefs().GetInt("SoundKorvo"), 7);
  EXPECT_EQ(engine.Prefs().GetInt("MusicKey"), 0);
}

TEST_F(SoundManagerTest, AStoredVolumeThatIsNoNumberFallsBackToOne) {
  // Each volume is checked by itself: the one that is not a number becomes 1, while the valid 0.25
  // beside it is kept.
  engine.Prefs().SetFloat("audioVolume", std::numeric_limits<float>::quiet_NaN());
  engine.Prefs().SetFloat("musicVolume", 0.25f);
  SoundManager& sound = StartManager();
  EXPECT_FLOAT_EQ(sound.audioVolume, 1);
  EXPECT_FLOAT_EQ(sound.musicVolume, 0.25f);
  sound.audioVolume = 0.75f;
  // Writes both volumes to the preferences: the 0.75 just set and the 0.25 read at start.
  sound.SaveVolume();
  EXPECT_FLOAT_EQ(engine.Prefs().GetFloat("audioVolume"), 0.75f);
  EXPECT_FLOAT_EQ(engine.Prefs().GetFloat("musicVolume"), 0.25f);
}

TEST_F(SoundManagerTest, SwitchesStoreAtOnceAndMuteWithoutStopping) {
  SoundManager& sound = StartManager();
  sound.PlayMusic("BGM", true, 0.2f);
  Remember(sound.musicChannel);
  const size_t startsBefore = backend->starts.size();

  // Stopping the music only mutes it: the channel goes on playing at volume 0, so resuming needs
  // no new start.
  sound.StopMusic();
  EXPECT_EQ(engine.Prefs().GetInt("MusicKey"), 2);
  EXPECT_FALSE(sound.MusicOpen());
  EXPECT_FLOAT_EQ(Volume(sound.musicChannel), 0);
  EXPECT_TRUE(Playing(sound.musicChannel));
  sound.ResumeMusic();
  EXPECT_EQ(engine.Prefs().GetInt("MusicKey"), 1);
  EXPECT_FLOAT_EQ(Volume(sound.musicChannel), 0.2f);
  EXPECT_EQ(backend->starts.size(), startsBefore);  // not restarted: it goes on where it is

  sound.StopSound();
  EXPECT_EQ(engine.Prefs().GetInt("SoundKorvo"), 2);
  // The sound switch mutes every effect channel, idle ones included, and leaves the music channel
  // alone.
  for (AudioSource* channel : sound.audioChannels) EXPECT_TRUE(channel->mute());
  EXPECT_FALSE(sound.musicChannel->mute());
}

TEST_F(SoundManagerTest, AnEleventhEffectInOneFrameIsDroppedAndTheFirstIdleChannelIsNext) {
  SoundManager& sound = StartManager();
  std::vector<AudioSource*> used;
  for (int i = 0; i < 10; ++i) {
    used.push_back(sound.PlayAudio("Upgrade"));
    Remember(used.back());
  }
  // No sound finishes in between, so ten effects take the ten channels in list order.
  EXPECT_EQ(used, sound.audioChannels);
  // Empties the list of recent sounds, so that the check after the dropped effect shows that a
  // dropped one is not recorded.
  sound.TakeRecentSounds();
  EXPECT_EQ(sound.PlayAudio("Error"), nullptr);
  EXPECT_THAT(errors, testing::ElementsAre("null == audio source"));
  EXPECT_TRUE(sound.TakeRecentSounds().empty());

  // Channel 6 is freed before channel 3, yet 3 is taken first: the search goes by position in the
  // list, not by how long a channel has been idle.
  backend->playing[ChannelOf(used[6])] = false;
  backend->playing[ChannelOf(used[3])] = false;
  EXPECT_EQ(sound.PlayAudio("NewProp"), used[3]);
  EXPECT_EQ(sound.PlayAudio("NewProp"), used[6]);
  EXPECT_EQ(sound.PlayAudio("NewProp"), nullptr);
}

TEST_F(SoundManagerTest, PianoNotesPlayTheirClipsQuietly) {
  SoundManager& sound = StartManager();
  sound.audioVolume = 0.5f;
  for (int note = 1; note <= 7; ++note) sound.PlayAudio(std::to_string(note), false, 0.1f);
  ASSERT_EQ(backend->starts.size(), 7u);
  for (int note = 1; note <= 7; ++note) {
    const RecordingBackend::Start& start = backend->starts[static_cast<size_t>(note - 1)];
    EXPECT_EQ(start.clip, "Sound/" + std::to_string(note));
    // The effect volume of 0.5 times the requested 0.1 gives 0.05.
    EXPECT_FLOAT_EQ(start.volume, 0.05f);
    EXPECT_FALSE(start.loop);
  }
  // The names come back in play order without the "Sound/" folder, and taking them empties the
  // list.
  EXPECT_THAT(sound.TakeRecentSounds(), testing::ElementsAre("1", "2", "3", "4", "5", "6", "7"));
  EXPECT_TRUE(sound.TakeRecentSounds().empty());
}

TEST_F(SoundManagerTest, PitchTouchesOnlyPlayingEffectsAndClearsEmptyTheChannels) {
  SoundManager& sound = StartManager();
  AudioSource* playing = sound.PlayAudio("Upgrade");
  sound.ChangePitch();
  // Only the channel in use drops to 0.7; the nine idle ones keep a pitch of 1.
  for (AudioSource* channel : sound.audioChannels) EXPECT_FLOAT_EQ(channel->pitch, channel == playing ? 0.7f : 1);
  sound.ResumePitch();
  EXPECT_FLOAT_EQ(playing->pitch, 1);

  sound.PlayMusic("BGM", true, 0.2f);
  // Despite its name this clears the effect channels only; the music clip needs the separate call
  // below.
  sound.ClearAllAudioClip();
  EXPECT_TRUE(playing->clip.empty());
  EXPECT_EQ(sound.musicChannel->clip, "Sound/BGM");
  sound.ClearMusicAudioClip();
  EXPECT_TRUE(sound.musicChannel->clip.empty());
}

}  // namespace
