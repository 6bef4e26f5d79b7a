/*
 * Writes the app icon as a desktop icon theme into a temporary folder and reads the files back,
 * checking each picture's size from its PNG header. The largest must match the committed icon byte
 * for byte, and an unusable target must be reported as failure.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/core/tables/TempFolder.h"
#include "tools/art/HicolorIcons.h"

namespace {

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Width and height from a PNG's header chunk; (0, 0) when the file is no PNG.
std::pair<int, int> PngSize(const std::string& bytes) {
  // 24 bytes reach just past the height: width is at offset 16 and height at 20.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
  auto read32 = [&](size_t at) {
    int value = 0;
    // Big-endian, so bytes 0, 0, 2, 0 give 512. The cast keeps bytes above 127 from counting as
    // negative.
    for (size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {read32(16), read32(20)};
}

TEST(HicolorIcons, EverySizeIsDrawnFromTheAppIconOfTheWebBuild) {
  const tables_test::TempFolder theme;
  ASSERT_TRUE(Art::WriteHicolorIcons(theme.path, "com.example.game"));
  for (const int size : Art::kHicolorSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const std::string bytes = ReadBytes(theme.path / folder / "apps" / "com.example.game.png");
    EXPECT_EQ(PngSize(bytes), std::make_pair(size, size)) << folder;
    // The largest is the very picture the web build shows.
    if (size == 512) {
      // Compared inside EXPECT_TRUE so that a mismatch does not print both files.
      EXPECT_TRUE(bytes == ReadBytes(std::filesystem::path(BEAMORA_ASSET_DIR) / "Sprites/Icon.png"));
    }
  }
}

TEST(HicolorIcons, RefusesAFolderItCannotWriteTo) {
  const tables_test::TempFolder theme;
  // The temporary stream closes at the end of this statement, so a plain file already occupies the
  // path when the writer runs.
  std::ofstream(theme.path / "taken") << "a file where the theme folder should go";
  EXPECT_FALSE(Art::WriteHicolorIcons(theme.path / "taken", "com.example.game"));
}

}  // namespace
