/*
 * Mixes and shapes sample buffers in place. MixWrapped, LowPassLoop and LoopEcho treat the buffer
 * as a ring, where what passes the end lands at the start; the others treat it as a clip with two
 * ends.
 */
#include "tools/sound/Mix.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Synth {

void MixInto(Samples& out, const Samples& part, double atSeconds, float gain) {
  const auto start = static_cast<size_t>(SampleCount(atSeconds));
  if (out.size() < start + part.size()) out.resize(start + part.size(), 0.0f);
  for (size_t i = 0; i < part.size(); ++i) out[start + i] += gain * part[i];
}

void MixWrapped(Samples& out, const Samples& part, double atSeconds, float gain) {
  if (out.empty()) return;
  const auto start = static_cast<size_t>(SampleCount(atSeconds));
  for (size_t i = 0; i < part.size(); ++i) out[(start + i) % out.size()] += gain * part[i];
}

namespace {

// Share of the gap to the input that the filter closes per sample; 4000 Hz gives about 0.53, and
// lower cutoffs give less.
float LowPassFactor(double cutoffHz) {
  const double rc = 1 / (2 * std::numbers::pi * cutoffHz);
  return static_cast<float>((1.0 / kSampleRate) / (rc + 1.0 / kSampleRate));
}

float Filter(Samples& samples, float alpha, float state, bool write) {
  for (float& s : samples) {
    state += alpha * (s - state);
    if (write) s = state;
  }
  return state;
}

}  // namespace

void LowPass(Samples& samples, double cutoffHz) { Filter(samples, LowPassFactor(cutoffHz), 0, true); }

void LowPassLoop(Samples& loop, double cutoffHz) {
  const float alpha = LowPassFactor(cutoffHz);
  // The inner pass changes nothing and only finds the state at the loop's end; the outer pass
  // starts from it and writes.
  Filter(loop, alpha, Filter(loop, alpha, 0, false), true);
}

void LoopEcho(Samples& loop, double delaySeconds, float feedback, int taps) {
  if (loop.empty()) return;
  // Echoes read from this copy; reading the loop while adding to it would echo the echoes.
  const Samples dry = loop;
  const size_t delay = static_cast<size_t>(SampleCount(delaySeconds)) % dry.size();
  float gain = 1;
  for (int tap = 1; tap <= taps; ++tap) {
    gain *= feedback;
    const size_t shift = (delay * static_cast<size_t>(tap)) % dry.size();
    for (size_t i = 0; i < dry.size(); ++i) loop[(i + shift) % dry.size()] += gain * dry[i];
  }
}

void Normalize(Samples& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  if (loudest <= 0) return;
  const float gain = peak / loudest;
  for (float& s : samples) s *= gain;
}

void FadeEdges(Samples& samples, double seconds) {
  // Capped at half the clip so the fades cannot overlap; when n is 0 the loop never divides by it.
  const size_t n = std::min(static_cast<size_t>(SampleCount(seconds)), samples.size() / 2);
  for (size_t i = 0; i < n; ++i) {
    const float level = static_cast<float>(i) / static_cast<float>(n);
    samples[i] *= level;
    samples[samples.size() - 1 - i] *= level;
  }
}

}  // namespace Synth
