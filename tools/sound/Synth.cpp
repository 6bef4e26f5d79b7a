/*
 * Renders notes by adding up sine partials. The timbre functions return lists of partials, Tone
 * turns such a list into samples and shapes each partial with Envelope::At, and Noise puts the
 * same envelope over a seeded generator.
 */
#include "tools/sound/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synth {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// 9922.5 Hz, a little below half the sample rate, where aliasing would begin.
constexpr double kHighestPartialHz = 0.45 * kSampleRate;

// xorshift32: the same noise on every machine, unlike the library's distributions.
float NextNoise(uint32_t& state) {
  state ^= state << 13;
  state ^= state >> 17;
  state ^= state << 5;
  return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

}  // namespace

double Envelope::At(double t, double length, double decayScale) const {
  if (t < 0 || t >= length) return 0;
  double level = 1;
  // With an attack of 0 this branch is never taken, so there is no division by zero.
  if (t < attack) {
    level = t / attack;
  } else if (decay > 0) {
    // With decay 0.25 and sustain 0 the level is about 0.37 a quarter second after the attack; a
    // decayScale of 2 gets there in half the time.
    level = sustain + (1 - sustain) * std::exp(-(t - attack) * decayScale / decay);
  }
  const double untilEnd = length - t;
  // Multiplies the level reached so far, so the note ends at zero even with a high sustain.
  if (release > 0 && untilEnd < release) level *= untilEnd / release;
  return level;
}

Samples Tone(const ToneParams& tone) {
  Samples out(static_cast<size_t>(SampleCount(tone.seconds)), 0.0f);
  const double endHz = tone.glideTo > 0 ? tone.glideTo : tone.frequency;
  const bool gliding = endHz != tone.frequency;
  for (const Partial& partial : tone.partials) {
    // Tests the higher end of a glide, so a partial that would cross the limit midway is left out
    // entirely. A bell at 2093 Hz keeps its 2.76 partial (5777 Hz) and loses the 5.40 one (11302
    // Hz).
    if (std::max(tone.frequency, endHz) * partial.ratio > kHighestPartialHz) continue;
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      // Equal times give equal pitch ratios: 1500 to 800 Hz passes about 1095 Hz halfway.
      const double glide = gliding ? tone.frequency * std::pow(endHz / tone.frequency, t / tone.seconds) : endHz;
      const double vibrato = 1 + tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoHz * t);
      // Phase is summed step by step, so a changing frequency bends the wave without jumps.
      phase += kTwoPi * glide * vibrato * partial.ratio / kSampleRate;
      const double level = tone.envelope.At(t, tone.seconds, partial.decayScale);
      out[i] += static_cast<float>(partial.gain * level * std::sin(phase));
    }
  }
  return out;
}

Samples Noise(double seconds, const Envelope& envelope, uint32_t seed) {
  Samples out(static_cast<size_t>(SampleCount(seconds)));
  // A zero state would stay zero for ever under xorshift.
  uint32_t state = seed ? seed : 1;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>(envelope.At(t, seconds)) * NextNoise(state);
  }
  return out;
}

std::vector<Partial> Sine() { return {Partial{}}; }

std::vector<Partial> Triangle(int harmonics) {
  std::vector<Partial> partials;
  for (int k = 0; k < harmonics; ++k) {
    const int n = 2 * k + 1;
    partials.push_back({static_cast<double>(n), (k % 2 ? -1.0 : 1.0) / (n * n), 1});
  }
  return partials;
}

std::vector<Partial> SoftSquare(int harmonics) {
  std::vector<Partial> partials;
  for (int k = 0; k < harmonics; ++k) {
    const int n = 2 * k + 1;
    partials.push_back({static_cast<double>(n), 1.0 / n, 1 + 0.3 * k});
  }
  return partials;
}

std::vector<Partial> SoftSaw(int harmonics) {
  std::vector<Partial> partials;
  for (int n = 1; n <= harmonics; ++n) partials.push_back({static_cast<double>(n), 1.0 / n, 1 + 0.25 * (n - 1)});
  return partials;
}

std::vector<Partial> StruckString() {
  constexpr double kStiffness = 0.0004;
  constexpr double gains[] = {1.0, 0.45, 0.22, 0.12, 0.06, 0.03};
  std::vector<Partial> partials;
  for (int n = 1; n <= 6; ++n) {
    // Stretching grows with n: the sixth partial lies at about 6.04 instead of 6.
    const double ratio = n * std::sqrt(1 + kStiffness * n * n);
    partials.push_back({ratio, gains[n - 1], 1 + 0.6 * (n - 1)});
  }
  return partials;
}

std::vector<Partial> Bell() { return {{1, 1, 1}, {2.76, 0.35, 1.8}, {5.40, 0.15, 2.6}, {8.93, 0.06, 3.5}}; }

double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

}  // namespace Synth
