/*
 * Builds the complete WAV file in memory, header first and then the samples, and writes it in one
 * call, replacing an existing file.
 */
#include "tools/sound/Wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace Synth {

namespace {

constexpr uint16_t kChannels = 1;
constexpr uint16_t kBitsPerSample = 16;
// 12 bytes of RIFF and WAVE tags with the size, 24 of format chunk, and 8 that open the data
// chunk.
constexpr uint32_t kHeaderBytes = 44;

// WAV fields are little-endian whatever the machine.
void Put(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

bool WriteWav(const Samples& samples, const std::filesystem::path& file) {
  const auto dataBytes = static_cast<uint32_t>(samples.size() * kBitsPerSample / 8);
  const uint32_t byteRate = kSampleRate * kChannels * kBitsPerSample / 8;
  std::string bytes;
  bytes.reserve(kHeaderBytes + dataBytes);
  bytes += "RIFF";
  // The RIFF size leaves out its own tag and size field, hence the 8 bytes less.
  Put(bytes, kHeaderBytes - 8 + dataBytes, 4);
  bytes += "WAVEfmt ";
  Put(bytes, 16, 4);  // size of the format chunk
  Put(bytes, 1, 2);   // PCM
  Put(bytes, kChannels, 2);
  Put(bytes, kSampleRate, 4);
  Put(bytes, byteRate, 4);
  Put(bytes, kChannels * kBitsPerSample / 8, 2);
  Put(bytes, kBitsPerSample, 2);
  bytes += "data";
  Put(bytes, dataBytes, 4);
  for (float s : samples) {
    // Clamping comes first because a larger value would not fit 16 bits; 1.0 becomes 32767 and
    // -1.0 becomes -32767.
    const auto value = static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
    Put(bytes, static_cast<uint16_t>(value), 2);
  }
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
    Log::Error("sound: cannot write " + file.string());
    return false;
  }
  return true;
}

}  // namespace Synth
