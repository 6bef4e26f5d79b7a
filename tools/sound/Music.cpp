#include <array>

#include "tools/sound/Clips.h"
#include "tools/sound/Mix.h"
#include "tools/sound/Synth.h"

namespace Synth {

namespace {

// 80 beats a minute, four chords of two bars each: 24 seconds that loop back to the start.
constexpr double kBeat = 0.75;
constexpr double kBar = 4 * kBeat;
constexpr double kChordLength = 2 * kBar;
constexpr double kLoopLength = 4 * kChordLength;

// A chord as semitones from A4: the root an octave and more down for the bass, then the pad's
// four voices.
struct Chord {
  int bass;
  std::array<int, 4> voices;
};

// Cmaj7, Am7, Fmaj7, G6: a slow, open progression whose last chord leads back to the first.
constexpr std::array<Chord, 4> kChords{{
    {-21, {-9, -5, -2, 2}},
    {-24, {-12, -9, -5, -2}},
    {-28, {-16, -12, -9, -5}},
    {-26, {-14, -10, -7, -5}},
}};

// Which eighths of a chord's sixteen carry an arpeggio note, and which of the chord's voices
// (an octave up) it plays; -1 rests.
constexpr std::array<int, 16> kArpeggio{0, -1, 1, 2, 3, -1, 2, 1, 0, -1, 2, 3, 1, -1, 3, -1};

Samples Pad() {
  Samples bus(static_cast<size_t>(SampleCount(kLoopLength)), 0.0f);
  for (size_t c = 0; c < kChords.size(); ++c) {
    for (int voice : kChords[c].voices) {
      for (double detune : {0.9983, 1.0017}) {
        MixWrapped(bus,
                   Tone({.frequency = NoteHz(voice) * detune, .seconds = kChordLength + 1.2, .partials = Triangle(5),
                         .envelope = {.attack = 1.2, .decay = 3, .sustain = 0.7, .release = 1.6},
                         .vibratoHz = 0.25,
                         .vibratoDepth = 0.0015}),
                   kChordLength * static_cast<double>(c), 0.1f);
      }
    }
  }
  LowPassLoop(bus, 1400);
  return bus;
}

Samples Bass() {
  Samples bus(static_cast<size_t>(SampleCount(kLoopLength)), 0.0f);
  for (size_t c = 0; c < kChords.size(); ++c) {
    for (int beat = 0; beat < 8; beat += 2) {
      const bool downbeat = beat % 4 == 0;
      MixWrapped(bus,
                 Tone({.frequency = NoteHz(kChords[c].bass),
                       .seconds = 2 * kBeat,
                       .partials = {{1, 1, 1}, {2, 0.25, 2}},
                       .envelope = {.attack = 0.02, .decay = 0.9, .sustain = 0.2, .release = 0.3}}),
                 kChordLength * static_cast<double>(c) + kBeat * beat, downbeat ? 0.5f : 0.3f);
    }
  }
  return bus;
}

Samples Arpeggio() {
  Samples bus(static_cast<size_t>(SampleCount(kLoopLength)), 0.0f);
  const double eighth = kBeat / 2;
  for (size_t c = 0; c < kChords.size(); ++c) {
    for (size_t step = 0; step < kArpeggio.size(); ++step) {
      if (kArpeggio[step] < 0) continue;
      const int note = kChords[c].voices[static_cast<size_t>(kArpeggio[step])] + 12;
      const float accent = step % 4 == 0 ? 0.2f : 0.14f;
      MixWrapped(bus,
                 Tone({.frequency = NoteHz(note), .seconds = 1.4, .partials = StruckString(),
                       .envelope = {.attack = 0.004, .decay = 0.45, .release = 0.3}}),
                 kChordLength * static_cast<double>(c) + eighth * static_cast<double>(step), accent);
    }
  }
  LowPassLoop(bus, 3500);
  LoopEcho(bus, 1.5 * eighth, 0.32f, 4);  // dotted-eighth echo
  return bus;
}

}  // namespace

Samples Bgm() {
  Samples loop(static_cast<size_t>(SampleCount(kLoopLength)), 0.0f);
  MixWrapped(loop, Pad(), 0, 1.0f);
  MixWrapped(loop, Bass(), 0, 0.8f);
  MixWrapped(loop, Arpeggio(), 0, 0.9f);
  Normalize(loop, 0.7f);
  return loop;
}

}  // namespace Synth
