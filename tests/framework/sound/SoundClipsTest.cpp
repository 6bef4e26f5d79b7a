/*
 * Opens each sound file the game refers to by name and checks its format, length and size.
 * ClipNames builds the list from the sound enum and the seven piano notes, ReadWav takes the
 * fields out of the fixed header, and the test compares them, with looser length limits for the
 * background music than for the effects.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/core/GameEnums.h"

namespace {

// What the shipped clips must be: mono 16-bit PCM at 22 050 Hz, in a plain 44-byte header.
struct WavInfo {
  bool pcm = false;
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  double seconds = 0;
  uintmax_t fileBytes = 0;
};

// Reads a little-endian number by starting at its last byte: 22 56 00 00 in hex gives 0x5622,
// which is 22050. The caller must make sure that at + count lies within the bytes, and count may
// be at most 4.
uint32_t Little(const std::vector<unsigned char>& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<size_t>(i)];
  return value;
}

bool ReadWav(const std::filesystem::path& file, WavInfo& info) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
  // A missing file reads as no bytes and is refused by the size check, which also has to come
  // first because the tag comparisons index into the header.
  if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 16) != "WAVEfmt " ||
      std::string(bytes.begin() + 36, bytes.begin() + 40) != "data") {
    return false;
  }
  info.pcm = Little(bytes, 20, 2) == 1;
  info.channels = static_cast<int>(Little(bytes, 22, 2));
  info.sampleRate = static_cast<int>(Little(bytes, 24, 4));
  info.bitsPerSample = static_cast<int>(Little(bytes, 34, 2));
  const uint32_t dataBytes = Little(bytes, 40, 4);
  // The data must fill the rest of the file exactly, so extra chunks after it are refused. The
  // rate is checked here because the next line divides by it.
  if (dataBytes + 44 != bytes.size() || info.sampleRate <= 0) return false;
  // Two bytes per sample holds for mono 16-bit sound only, which the test checks separately: 44100
  // data bytes at 22050 Hz last 1 second.
  info.seconds = dataBytes / 2.0 / info.sampleRate;
  info.fileBytes = bytes.size();
  return true;
}

std::vector<std::string> ClipNames() {
  std::vector<std::string> names;
  // Relies on the enum values running from 0 without gaps. A new sound type is therefore checked
  // as soon as it is added.
  for (int i = 0; i < EnumCount<SoundType>(); ++i) names.emplace_back(ToName(static_cast<SoundType>(i)));
  for (int note = 1; note <= 7; ++note) names.push_back(std::to_string(note));
  return names;
}

TEST(SoundClips, EveryClipTheGameNamesShipsAsASmallMonoWav) {
  const std::filesystem::path folder = std::filesystem::path(BEAMORA_ASSET_DIR) / "Sound";
  for (const std::string& name : ClipNames()) {
    SCOPED_TRACE(name);
    WavInfo info;
    // An unreadable clip ends the whole test, while the checks below only record a failure and go
    // on to the next clip.
    ASSERT_TRUE(ReadWav(folder / (name + ".wav"), info));
    EXPECT_TRUE(info.pcm);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.sampleRate, 22050);
    EXPECT_EQ(info.bitsPerSample, 16);
    // At 44100 bytes per second, 30 seconds take 1323044 bytes with the header, which fits under
    // the limit of 1536000.
    if (name == "BGM") {
      EXPECT_GE(info.seconds, 20);
      EXPECT_LE(info.seconds, 30);
      EXPECT_LT(info.fileBytes, 1500u * 1024);
    } else {
      EXPECT_GT(info.seconds, 0.05);
      EXPECT_LT(info.seconds, 1.5);
    }
  }
}

}  // namespace
