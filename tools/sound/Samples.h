#pragma once
#include <vector>

namespace Synth {

/// Every clip is mono at this rate: small files, and plenty for game sounds.
constexpr int kSampleRate = 22050;

/// Mono samples in -1..1 at kSampleRate.
using Samples = std::vector<float>;

inline int SampleCount(double seconds) { return seconds > 0 ? static_cast<int>(seconds * kSampleRate + 0.5) : 0; }

}  // namespace Synth
