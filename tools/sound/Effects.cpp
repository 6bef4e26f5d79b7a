/*
 * Renders the short effects by layering tones and noise bursts: the functions build layers with
 * Tone and Noise, add them at offsets in seconds with MixInto, and end in Finish. Layer gains set
 * only the balance between layers, because Finish rescales the sum to a fixed peak. The place of a
 * LowPass matters: on the sum it dulls what has been mixed so far, on a single layer it leaves the
 * others bright. The noise seeds are fixed, so repeated runs give the same samples.
 */
#include <array>

#include "tools/sound/Clips.h"
#include "tools/sound/Mix.h"
#include "tools/sound/Synth.h"

namespace Synth {

namespace {

constexpr float kEffectPeak = 0.8f;
// In seconds: about 66 samples at 22050 Hz.
constexpr double kEdgeFade = 0.003;

// Works on its own copy and fades last, so both ends reach zero whatever the scaling did; a
// loudest sample within the first 3 ms therefore ends up below the peak.
Samples Finish(Samples samples, float peak = kEffectPeak) {
  Normalize(samples, peak);
  FadeEdges(samples, kEdgeFade);
  return samples;
}

// Semitones from A4 of the C major scale from C5.
constexpr std::array<int, 7> kScaleFromC5{3, 5, 7, 8, 10, 12, 14};

}  // namespace

Samples BtnClick() {
  Samples out = Tone({.frequency = 1500, .glideTo = 800, .seconds = 0.09, .partials = Triangle(3),
                      .envelope = {.attack = 0.002, .decay = 0.022, .release = 0.01}});
  Samples tick = Noise(0.012, {.attack = 0.0005, .decay = 0.003, .release = 0.002}, 7);
  LowPass(tick, 4000);
  MixInto(out, tick, 0, 0.4f);
  return Finish(out, 0.7f);
}

Samples Upgrade() {
  Samples out;
  const std::array<int, 4> rising{3, 7, 10, 15};  // C5 E5 G5 C6
  // Notes start 0.07 s apart and ring longer than that, so they overlap into a chord. The last
  // starts at 0.21 s and lasts 0.6 s, which makes the clip 0.81 s long.
  for (size_t i = 0; i < rising.size(); ++i) {
    const bool last = i + 1 == rising.size();
    MixInto(out,
            Tone({.frequency = NoteHz(rising[i]), .seconds = last ? 0.6 : 0.35, .partials = StruckString(),
                  .envelope = {.attack = 0.003, .decay = last ? 0.3 : 0.12, .release = 0.05}}),
            0.07 * static_cast<double>(i), last ? 1.0f : 0.8f);
  }
  // A quiet bell one octave above the last note, starting together with it.
  MixInto(out,
          Tone({.frequency = NoteHz(27), .seconds = 0.5, .partials = Bell(),
                .envelope = {.attack = 0.01, .decay = 0.2, .release = 0.1}}),
          0.21, 0.25f);
  return Finish(out);
}

Samples LaunchLight() {
  Samples out = Tone({.frequency = 1000, .glideTo = 350, .seconds = 0.17, .partials = SoftSquare(5),
                      .envelope = {.attack = 0.003, .decay = 0.07, .release = 0.02}});
  LowPass(out, 3500);
  MixInto(out,
          Tone({.frequency = 500, .glideTo = 200, .seconds = 0.17, .partials = Sine(),
                .envelope = {.attack = 0.003, .decay = 0.08, .release = 0.02}}),
          0, 0.6f);
  return Finish(out, 0.6f);
}

Samples GetGold() {
  Samples out = Tone({.frequency = NoteHz(14), .seconds = 0.08, .partials = SoftSquare(4),
                      .envelope = {.attack = 0.002, .decay = 0.2, .sustain = 0.6, .release = 0.01}});
  // Enters 5 ms before the first note ends, inside that note's 10 ms release, so the two join
  // without a gap.
  MixInto(out,
          Tone({.frequency = NoteHz(19), .seconds = 0.45, .partials = SoftSquare(4),
                .envelope = {.attack = 0.002, .decay = 0.13, .release = 0.05}}),
          0.075);
  LowPass(out, 5000);
  return Finish(out, 0.7f);
}

Samples Error() {
  Samples out;
  const std::array<int, 2> falling{-27, -29};  // F#3 E3
  for (size_t i = 0; i < falling.size(); ++i) {
    // Starts are 0.17 s apart but a note lasts 0.14 s, which leaves 0.03 s of silence between the
    // two buzzes.
    MixInto(out,
            Tone({.frequency = NoteHz(falling[i]), .seconds = 0.14, .partials = SoftSaw(10),
                  .envelope = {.attack = 0.005, .decay = 0.1, .sustain = 0.7, .release = 0.03}}),
            0.17 * static_cast<double>(i));
  }
  LowPass(out, 1800);
  return Finish(out);
}

Samples Error2() {
  Samples out = Tone({.frequency = 330, .glideTo = 160, .seconds = 0.28, .partials = SoftSquare(3),
                      .envelope = {.attack = 0.004, .decay = 0.12, .sustain = 0.3, .release = 0.05},
                      .vibratoHz = 18,
                      .vibratoDepth = 0.04});
  LowPass(out, 1500);
  Samples thump = Noise(0.05, {.attack = 0.001, .decay = 0.015, .release = 0.01}, 11);
  LowPass(thump, 600);
  MixInto(out, thump, 0, 0.8f);
  return Finish(out);
}

Samples NewProp() {
  Samples out = Tone({.frequency = 260, .glideTo = 780, .seconds = 0.08, .partials = Sine(),
                      .envelope = {.attack = 0.002, .decay = 0.04, .release = 0.01}});
  MixInto(out,
          Tone({.frequency = NoteHz(10), .seconds = 0.4, .partials = Bell(),
                .envelope = {.attack = 0.003, .decay = 0.16, .release = 0.06}}),
          0.06, 0.7f);
  MixInto(out,
          Tone({.frequency = NoteHz(17), .seconds = 0.45, .partials = Bell(),
                .envelope = {.attack = 0.003, .decay = 0.18, .release = 0.08}}),
          0.12, 0.6f);
  return Finish(out);
}

Samples PianoNote(int degree) {
  // Degrees outside 1 … 7 wrap within the same octave instead of reading past the table: 8 gives
  // index 0, and 0 gives -1, which becomes 6 below, since a C++ remainder keeps the sign of its
  // dividend.
  const int index = (degree - 1) % 7;
  Samples out = Tone({.frequency = NoteHz(kScaleFromC5[static_cast<size_t>(index < 0 ? index + 7 : index)]),
                      .seconds = 0.9, .partials = StruckString(),
                      .envelope = {.attack = 0.003, .decay = 0.35, .release = 0.15}});
  Samples hammer = Noise(0.01, {.attack = 0.0005, .decay = 0.003, .release = 0.002}, 3);
  LowPass(hammer, 2500);
  MixInto(out, hammer, 0, 0.15f);
  return Finish(out);
}

}  // namespace Synth
