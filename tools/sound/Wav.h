#pragma once
#include <filesystem>

#include "tools/sound/Samples.h"

namespace Synth {

/// Writes the samples as a mono 16-bit PCM WAV file at kSampleRate (values beyond -1..1 are
/// clipped); false, with a log line, when the file cannot be written.
bool WriteWav(const Samples& samples, const std::filesystem::path& file);

}  // namespace Synth
