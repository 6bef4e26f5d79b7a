#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/core/Engine.h"
#include "game/core/BeamoraTool.h"
#include "game/core/tables/TempFolder.h"
#include "tools/art/Generator.h"
#include "tools/art/HicolorIcons.h"
#include "tools/art/Painter.h"

namespace {

using tables_test::TempFolder;

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Width and height from a PNG's header chunk; (0, 0) when the file is no PNG.
std::pair<int, int> PngSize(const std::filesystem::path& file) {
  const std::string bytes = ReadFile(file);
  // A PNG opens with an eight-byte signature, then the first chunk's length and type, which puts
  // IHDR at 12, the width at 16 and the height at 20. Both sizes need 24 bytes.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0 || bytes.compare(12, 4, "IHDR") != 0) return {0, 0};
  auto read32 = [&](size_t at) {
    int value = 0;
    // The most significant byte comes first: 0, 0, 2, 0 gives 512. Without the cast, bytes above
    // 127 would count as negative where char is signed.
    for (size_t i = 0; i < 4; ++i) value = value * 256 + static_cast<unsigned char>(bytes[at + i]);
    return value;
  };
  return {read32(16), read32(20)};
}

TEST(SpriteSet, PathsAreUniqueAndNineSliceBordersFitTheirPictures) {
  std::set<std::string> paths;
  for (const Art::SpriteDef& sprite : Art::AllSprites()) {
    SCOPED_TRACE(sprite.path);
    EXPECT_EQ(sprite.path.rfind("Sprites/", 0), 0u);
    // Two sprites with one path would write to the same file, and the later would replace the
    // earlier.
    EXPECT_TRUE(paths.insert(sprite.path).second) << "made twice";
    EXPECT_GT(sprite.width, 0);
    EXPECT_LE(std::max(sprite.width, sprite.height), 512);
    if (!sprite.border.IsZero()) {
      // The comparison is strict so that at least one pixel remains to stretch: at width 32,
      // borders of 15 and 16 pass, but 16 and 16 do not.
      EXPECT_LT(sprite.border.left + sprite.border.right, sprite.width);
      EXPECT_LT(sprite.border.top + sprite.border.bottom, sprite.height);
    }
  }
}

TEST(SpriteSet, HoldsEveryPictureTheGameLooksUp) {
  Engine engine;
  BeamoraTool& tool = engine.LoadScene("Game").CreateObject("tool").AddComponent<BeamoraTool>();
  tool.FillDefaults();
  std::vector<Sprite> named;
  // The bounds of these loops are written by hand, so a picture for an enum value beyond them goes
  // unchecked until its bound is raised.
  for (int i = 0; i <= 4; ++i) {
    named.push_back(tool.GetPropImage(static_cast<PropType>(i)));
    named.push_back(tool.GetHandBookImage(static_cast<PropType>(i)));
  }
  for (int i = 0; i <= 6; ++i) named.push_back(tool.GetMissionIcon(static_cast<MissionType>(i)));
  for (int i = 0; i <= 3; ++i) named.push_back(tool.GetBotsIcon(static_cast<BotsType>(i)));
  std::set<std::string> made;
  for (const Art::SpriteDef& sprite : Art::AllSprites()) made.insert(sprite.path);
  for (const Sprite& sprite : named) {
    EXPECT_TRUE(sprite.IsValid());
    EXPECT_TRUE(made.count(sprite.path)) << sprite.path << " is not drawn";
  }
}

// The generator writes a manifest entry and a PNG of that size for every sprite, and the
// committed pictures are exactly what it writes: drawing is deterministic, and a drawing changed
// without rerunning `beamora_art assets` shows up here.
TEST(SpriteGenerator, WritesEveryManifestEntryAsTheCommittedPicture) {
  const std::filesystem::path committed = BEAMORA_ASSET_DIR;
  const std::vector<Art::SpriteDef> sprites = Art::AllSprites();
  TempFolder fresh;
  ASSERT_TRUE(Art::WriteSprites(sprites, fresh.path));
  const std::string manifestText = ReadFile(fresh.path / "Sprites" / "manifest.json");
  EXPECT_EQ(manifestText, ReadFile(committed / "Sprites" / "manifest.json"));
  const auto manifest = nlohmann::json::parse(manifestText);
  ASSERT_EQ(manifest["sprites"].size(), sprites.size());
  for (const auto& entry : manifest["sprites"]) {
    const std::string file = entry["path"].get<std::string>() + ".png";
    SCOPED_TRACE(file);
    EXPECT_EQ(PngSize(fresh.path / file), std::make_pair(entry["width"].get<int>(), entry["height"].get<int>()));
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print the binary contents of both files
    // on a mismatch.
    EXPECT_TRUE(ReadFile(fresh.path / file) == ReadFile(committed / file)) << "differs from the committed picture";
  }
}

// An open position of the level ring shows its level number in white in its middle: the
// picture must be dark there (no star or highlight under the digits).
TEST(SpriteSet, TheOpenLevelNodeIsDarkWhereItsNumberIsWritten) {
  const std::vector<Art::SpriteDef> sprites = Art::AllSprites();
  const auto node = std::find_if(sprites.begin(), sprites.end(),
                                 [](const Art::SpriteDef& sprite) { return sprite.path == "Sprites/UI/LevelNode"; });
  ASSERT_NE(node, sprites.end());
  const Art::Canvas canvas = Art::Render(*node);
  // Where "10" stands: about a third of the picture wide and a fifth tall, round its middle.
  const int halfWidth = canvas.Width() * 16 / 100, halfHeight = canvas.Height() * 11 / 100;
  const int middleX = canvas.Width() / 2, middleY = canvas.Height() / 2;
  float brightest = 0;
  for (int y = middleY - halfHeight; y < middleY + halfHeight; ++y) {
    for (int x = middleX - halfWidth; x < middleX + halfWidth; ++x) {
      const Art::Premul& p = canvas.At(x, y);
      brightest = std::max(brightest, 0.3f * p.r + 0.59f * p.g + 0.11f * p.b);
    }
  }
  EXPECT_LT(brightest, 0.4f) << "white digits would not read on it";
}

TEST(SpriteGenerator, RefusesAFolderItCannotWriteTo) {
  TempFolder folder;
  // A plain file of that name keeps the folder from being created, whatever rights the account
  // running the test has.
  folder.Write("Sprites", "a file where the sprite folder should be");
  EXPECT_FALSE(Art::WriteSprites(Art::AllSprites(), folder.path));
}

// The desktop's icon theme gets the app icon at every size, the largest the web build's picture.
TEST(HicolorIcons, EverySizeIsDrawnFromTheAppIconOfTheWebBuild) {
  TempFolder theme;
  ASSERT_TRUE(Art::WriteHicolorIcons(theme.path, "com.example.game"));
  for (const int size : Art::kHicolorSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    SCOPED_TRACE(folder);
    const std::filesystem::path file = theme.path / folder / "apps" / "com.example.game.png";
    EXPECT_EQ(PngSize(file), std::make_pair(size, size));
    if (size == 512) {
      EXPECT_TRUE(ReadFile(file) == ReadFile(std::filesystem::path(BEAMORA_ASSET_DIR) / "Sprites/Icon.png"));
    }
  }
  TempFolder taken;
  taken.Write("theme", "a file where the theme folder should be");
  EXPECT_FALSE(Art::WriteHicolorIcons(taken.path / "theme", "com.example.game"));
}

// Edges are anti-aliased by the area of each pixel that lies inside the shape.
TEST(Rasterizer, CoversPixelsByTheAreaInsideTheEdge) {
  Art::Canvas canvas(64, 64);
  Art::Painter painter(canvas, 64);
  painter.Fill(Art::Circle({32, 32}, 20), Art::kWhite);
  float area = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) area += canvas.At(x, y).a;
  }
  // One unit is one pixel here, so the summed alpha is the circle's area: about 1256.6 for radius
  // 20, with 0.5% or about 6.3 allowed.
  EXPECT_NEAR(area, 3.14159265f * 400, 3.14159265f * 400 * 0.005f);

  Art::Canvas box(8, 8);
  // Centre 4 and half size 2 span 2 to 6, so pixels 2 to 5 are covered whole and pixel 1 ends
  // exactly at the edge.
  Art::Painter(box, 8).Fill(Art::Box({4, 4}, {2, 2}), Art::kWhite);
  EXPECT_FLOAT_EQ(box.At(2, 2).a, 1);  // inside, on the edge's inner side
  EXPECT_FLOAT_EQ(box.At(1, 2).a, 0);  // outside: crisp, no bleeding into the neighbour
  EXPECT_FLOAT_EQ(box.At(5, 5).a, 1);
}

TEST(Rasterizer, WritesStraightAlphaFromPremultipliedPixels) {
  Art::Canvas canvas(2, 1);
  // The colour is stored already multiplied by its alpha, and writing has to divide that out again
  // to get 255, 128, 0; alpha 0.5 becomes 127.5, rounded to 128. The second pixel is left
  // untouched, and its zero alpha must give four zeros.
  canvas.Put(0, 0, Art::Premultiply(Art::Hex(0xFF8000), 0.5f));
  const std::vector<uint8_t> bytes = canvas.ToRgba8(false);
  EXPECT_EQ((std::array<int, 8>{bytes[0], bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7]}),
            (std::array<int, 8>{255, 128, 0, 128, 0, 0, 0, 0}));
}

}  // namespace
