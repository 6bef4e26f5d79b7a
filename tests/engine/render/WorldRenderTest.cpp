#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Affine2D.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/SlicedSpriteRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureCache.h"

namespace {

// A world camera at the origin showing 19.2 units of height: 100 pixels a unit on 1080 × 1920.
class WorldRenderTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.LoadScene("Test");
  TextureCache& textures = engine.Subsystem<TextureCache>();
  Camera& camera = scene.CreateObject("Camera").AddComponent<Camera>();
  DrawList list;

  void SetUp() override {
    camera.orthographicSize = 9.6f;
    camera.transform().SetLocalPosition({0, 0, -10});
  }

  // Registers a solid generated picture of the given pixel size.
  void Picture(const std::string& path, int w, int h, SpriteOptions options = {}) {
    ASSERT_TRUE(textures.RegisterGenerated(path, w, h, std::vector<uint8_t>(static_cast<size_t>(w * h * 4), 255), options));
  }

  SpriteRenderer& MakeSprite(const std::string& name, const std::string& path, int order, Vector3 at = {}) {
    GameObject& object = scene.CreateObject(name);
    object.transform().SetLocalPosition(at);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = Sprite{path};
    renderer.sortingOrder = order;
    return renderer;
  }

  std::vector<Vector2> ScreenCorners(const DrawCommand& c) {
    return {c.toScreen.Apply({c.local.xMin(), c.local.yMin()}), c.toScreen.Apply({c.local.xMax(), c.local.yMax()})};
  }
};

TEST_F(WorldRenderTest, CameraConvertsBetweenScreenAndWorld) {
  EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 100);
  const Vector3 world = camera.ScreenToWorldPoint({0, 960, 10});
  EXPECT_FLOAT_EQ(world.x, -5.4f);
  EXPECT_FLOAT_EQ(world.y, 0);
  EXPECT_FLOAT_EQ(world.z, 0);
  camera.transform().SetLocalPosition({1, 2, -10});
  const Vector3 screen = camera.WorldToScreenPoint({2, 2, 0});
  EXPECT_FLOAT_EQ(screen.x, 640);
  EXPECT_FLOAT_EQ(screen.y, 960);
  EXPECT_FLOAT_EQ(screen.z, 10);
  engine.Subsystem<Screen>().SetSize(540, 960);
  EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 50);
}

TEST_F(WorldRenderTest, SortingOrderThenCreationOrder) {
  Picture("a", 10, 10);
  // Each sprite sits at its own x, so the draw order can be read back from the commands.
  MakeSprite("made first, order 0", "a", 0, {1, 0, 0});
  MakeSprite("order 5", "a", 5, {2, 0, 0});
  MakeSprite("made later, order 0", "a", 0, {3, 0, 0});
  MakeSprite("order -1", "a", -1, {4, 0, 0});
  MakeSprite("inactive", "a", -9, {5, 0, 0}).gameObject().SetActive(false);
  MakeSprite("no sprite", "", 0, {6, 0, 0});
  engine.Subsystem<RenderSystem>().AppendWorld(list);
  std::vector<float> order;
  for (const DrawCommand& c : list.commands) order.push_back((c.toScreen.tx - 540) / 100);
  EXPECT_EQ(order, (std::vector<float>{4, 1, 3, 2}));
}

// The draw order is kept between frames and only brought up to date: sprites made, destroyed
// and re-ordered between frames must come out exactly as a fresh sort would put them, also
// after so many were destroyed without drawing that the kept list dropped its holes.
TEST_F(WorldRenderTest, DrawOrderFollowsChangesBetweenFrames) {
  Picture("a", 10, 10);
  std::vector<SpriteRenderer*> made;
  auto make = [&](int order) {
    made.push_back(&MakeSprite("s", "a", order, {static_cast<float>(made.size()), 0, 0}));
  };
  auto drawn = [&] {
    list.Clear();
    engine.Subsystem<RenderSystem>().AppendWorld(list);
    std::vector<int> at;
    for (const DrawCommand& c : list.commands) at.push_back(static_cast<int>(std::lround((c.toScreen.tx - 540) / 100)));
    return at;
  };
  auto destroy = [&](size_t i) {
    engine.Destroy(made[i]->gameObject());
    made[i] = nullptr;
  };
  make(1), make(0), make(1), make(0);
  EXPECT_EQ(drawn(), (std::vector<int>{1, 3, 0, 2}));
  EXPECT_EQ(drawn(), (std::vector<int>{1, 3, 0, 2})) << "a frame without changes";

  make(0), make(-1);  // 4, 5
  destroy(1);
  engine.Frame(0.02);
  EXPECT_EQ(drawn(), (std::vector<int>{5, 3, 4, 0, 2}));

  made[0]->sortingOrder = -2;
  make(2);  // 6
  EXPECT_EQ(drawn(), (std::vector<int>{0, 5, 3, 4, 2, 6}));

  // Hundreds made and destroyed while nothing draws.
  for (int i = 0; i < 600; ++i) make(i % 3);
  for (size_t i = 7; i < made.size(); ++i) {
    if (i != 100) destroy(i);
  }
  engine.Frame(0.02);
  EXPECT_EQ(drawn(), (std::vector<int>{0, 5, 3, 4, 100, 2, 6}));  // the survivor was made with order 0
}

// A sprite replaced on its renderer shows the new picture from the next frame on, however it
// is assigned.
TEST_F(WorldRenderTest, ReplacedSpriteDrawsItsOwnPicture) {
  Picture("a", 10, 10);
  Picture("b", 20, 20);
  SpriteRenderer& renderer = MakeSprite("s", "a", 0);
  auto drawnTexture = [&] {
    list.Clear();
    engine.Subsystem<RenderSystem>().AppendWorld(list);
    return list.commands.empty() ? std::string("nothing") : textures.PathOf(list.commands[0].texture);
  };
  EXPECT_EQ(drawnTexture(), "a");
  renderer.sprite = Sprite{"b"};
  EXPECT_EQ(drawnTexture(), "b");
  const Sprite shown{"a"};
  renderer.sprite = shown;
  EXPECT_EQ(drawnTexture(), "a");
  const std::string path = "b";
  renderer.sprite = {path};
  EXPECT_EQ(drawnTexture(), "b");
  renderer.sprite = Sprite{};
  EXPECT_EQ(drawnTexture(), "nothing");
  renderer.sprite = shown;
  EXPECT_EQ(drawnTexture(), "a");
  EXPECT_EQ(renderer.sprite, shown) << "the assignment count is no part of the sprite's value";
}

TEST_F(WorldRenderTest, SimpleSpritesUseNativeSizeAndSlicedOnesKeepTheirCorners) {
  Picture("tray", 100, 50, SpriteOptions{100, {0.5f, 0.5f}, SpriteBorder{10, 10, 10, 10}});
  SpriteRenderer& simple = MakeSprite("simple", "tray", 0);
  engine.Subsystem<RenderSystem>().AppendWorld(list);
  ASSERT_EQ(list.commands.size(), 1u);
  EXPECT_EQ(ScreenCorners(list.commands[0]), (std::vector<Vector2>{{490, 935}, {590, 985}}));
  EXPECT_EQ(simple.DrawnSize(), (Vector2{1, 0.5f}));

  list.Clear();
  simple.gameObject().SetActive(false);
  GameObject& edge = scene.CreateObject("edge");
  auto& sliced = edge.AddComponent<SlicedSpriteRenderer>();
  sliced.sprite = Sprite{"tray"};
  sliced.size = {6, 0.1f};  // thinner than its borders: they shrink to fit
  engine.Subsystem<RenderSystem>().AppendWorld(list);
  ASSERT_EQ(list.commands.size(), 6u);  // the middle row has no height left
  const DrawCommand& lowerLeft = list.commands[0];
  EXPECT_NEAR(lowerLeft.local.width, 0.1f, 1e-5);
  EXPECT_NEAR(lowerLeft.local.height, 0.05f, 1e-5);
  EXPECT_FLOAT_EQ(lowerLeft.uv.x, 0);
  EXPECT_FLOAT_EQ(lowerLeft.uv.y, 0.8f);
  EXPECT_NEAR(list.commands[1].local.width, 5.8f, 1e-5);  // the stretched bottom edge
}

// A hairline keeps at least one pixel across at any window size, and only across: its length
// and anything already thick enough stay as they are.
TEST_F(WorldRenderTest, AThicknessFloorKeepsHairlinesOnePixelWide) {
  Picture("line", 4, 4, SpriteOptions{100, {0.5f, 0.5f}, SpriteBorder{}});
  SpriteRenderer& line = MakeSprite("line", "line", 0);
  line.drawMode = SpriteDrawMode::Sliced;
  line.size = {6, 0.02f};
  line.minScreenThickness = 1;
  struct Case {
    int width, height;
    float pixelsPerUnit;
  };
  for (const Case& c : {Case{1080, 1920, 100}, Case{270, 480, 25}, Case{90, 160, 8.3333f}}) {
    engine.Subsystem<Screen>().SetSize(c.width, c.height);
    list.Clear();
    engine.Subsystem<RenderSystem>().AppendWorld(list);
    float low = 1e9f, high = -1e9f, left = 1e9f, right = -1e9f;
    for (const DrawCommand& command : list.commands) {
      const std::vector<Vector2> corners = ScreenCorners(command);
      low = std::min({low, corners[0].y, corners[1].y});
      high = std::max({high, corners[0].y, corners[1].y});
      left = std::min({left, corners[0].x, corners[1].x});
      right = std::max({right, corners[0].x, corners[1].x});
    }
    EXPECT_NEAR(high - low, std::max(1.0f, 0.02f * c.pixelsPerUnit), 1e-3) << c.width;
    EXPECT_NEAR(right - left, 6 * c.pixelsPerUnit, 1e-2) << c.width;
  }
}

// Light drawn additively (beams, glows) keeps that on every piece of a sliced picture, and
// the sprites drawn after it are painted normally again.
TEST_F(WorldRenderTest, AdditiveSpritesMarkEveryPieceAndOnlyTheirOwn) {
  Picture("glow", 30, 30, SpriteOptions{100, {0.5f, 0.5f}, SpriteBorder{10, 10, 10, 10}});
  SpriteRenderer& light = MakeSprite("light", "glow", 0);
  light.drawMode = SpriteDrawMode::Sliced;
  light.size = {2, 2};
  light.blend = BlendMode::Additive;
  MakeSprite("plain", "glow", 1);
  engine.Subsystem<RenderSystem>().AppendWorld(list);
  ASSERT_EQ(list.commands.size(), 10u);
  for (size_t i = 0; i < 9; ++i) EXPECT_EQ(list.commands[i].blend, BlendMode::Additive) << i;
  EXPECT_EQ(list.commands[9].blend, BlendMode::Alpha);
}

// Quarter turns take a shortcut past the trigonometry; it must agree with it both ways round.
TEST_F(WorldRenderTest, QuarterTurnsMapLikeAnyOtherAngle) {
  Transform& t = scene.CreateObject("turned").transform();
  t.SetLocalScale({2, 3, 1});
  for (const float degrees : {90.0f, 180.0f, 270.0f, -90.0f, -180.0f, 450.0f, 89.5f}) {
    t.SetLocalEulerAngles({0, 0, degrees});
    const Affine2D map = LocalToParent(t);
    const double r = degrees * 3.14159265358979323846 / 180.0;
    EXPECT_NEAR(map.a, 2 * std::cos(r), 1e-5) << degrees;
    EXPECT_NEAR(map.b, 2 * std::sin(r), 1e-5) << degrees;
    EXPECT_NEAR(map.c, -3 * std::sin(r), 1e-5) << degrees;
    EXPECT_NEAR(map.d, 3 * std::cos(r), 1e-5) << degrees;
  }
}

TEST(TextureCacheTest, ReadsPngSizesAndLogsAMissingPictureOnce) {
  const auto dir = std::filesystem::temp_directory_path() / "beamora_texture_cache_test";
  std::filesystem::create_directories(dir / "Sprites");
  // The smallest PNG header: signature and IHDR of a 3 × 7 picture.
  const unsigned char header[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                  0, 0, 0, 3, 0, 0, 0, 7, 8, 6, 0, 0, 0};
  std::ofstream(dir / "Sprites/icon.png", std::ios::binary).write(reinterpret_cast<const char*>(header), sizeof header);
  EngineConfig config;
  config.assetRoot = dir;
  Engine engine(std::move(config));
  TextureCache& cache = engine.Subsystem<TextureCache>();
  EXPECT_EQ(cache.Info(Sprite{"Sprites/icon"}).width, 3);
  EXPECT_EQ(cache.Info(Sprite{"Sprites/icon"}).height, 7);

  std::vector<std::string> warnings;
  const Log::Sink previous = Log::SetSink([&](Log::Level, std::string_view line) { warnings.emplace_back(line); });
  const SpriteInfo& missing = cache.Info(Sprite{"Sprites/none"});
  cache.Info(Sprite{"Sprites/none"});
  Log::SetSink(previous);
  EXPECT_FALSE(missing.found);
  EXPECT_EQ(missing.width, TextureCache::kPlaceholderSize);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_FALSE(cache.RegisterGenerated("bad", 2, 2, std::vector<uint8_t>(3)));
  std::filesystem::remove_all(dir);
}

TEST_F(WorldRenderTest, WorldTextPlacesGlyphsAroundItsAnchor) {
  GameObject& number = scene.CreateObject("number");
  number.transform().SetLocalPosition({1, 1, 0});
  auto& text = number.AddComponent<TextMesh>();
  text.text = "<color=#FF0000>+</color>12 ";
  text.fontSize = 40;
  text.characterSize = 0.1f;  // 40 font pixels make 0.4 units
  text.color = Color{1, 1, 1, 0.5f};
  engine.Subsystem<RenderSystem>().AppendWorld(list);
  ASSERT_EQ(list.commands.size(), 3u);  // the trailing space draws nothing
  for (const DrawCommand& c : list.commands) {
    EXPECT_EQ(c.kind, DrawKind::Glyph);
    EXPECT_FLOAT_EQ(c.fontSize * c.toScreen.ScaleY(), 40);  // 0.4 units at 100 pixels a unit
  }
  EXPECT_EQ(list.commands[0].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(list.commands[1].color, (Color{1, 1, 1, 0.5f}));
  const Vector2 first = list.commands[0].toScreen.Apply({list.commands[0].local.x, list.commands[0].local.y});
  const Vector2 last = list.commands[2].toScreen.Apply({list.commands[2].local.x, list.commands[2].local.y});
  EXPECT_LT(first.x, 640);  // the line is centred on x = 1 (640 pixels)
  EXPECT_GT(last.x, 640);

  // A shadow goes under every glyph in one colour, fading with the text, down and right.
  list.Clear();
  text.shadowColor = Color{0, 0, 0, 0.8f};
  engine.Subsystem<RenderSystem>().AppendWorld(list);
  ASSERT_EQ(list.commands.size(), 6u);
  for (size_t i = 0; i < 3; ++i) {
    const DrawCommand& shadow = list.commands[i];
    const DrawCommand& glyph = list.commands[i + 3];
    EXPECT_EQ(shadow.codepoint, glyph.codepoint);
    EXPECT_EQ(shadow.color, (Color{0, 0, 0, 0.4f}));
    const Vector2 under = shadow.toScreen.Apply({shadow.local.x, shadow.local.y});
    const Vector2 over = glyph.toScreen.Apply({glyph.local.x, glyph.local.y});
    EXPECT_GT(under.x, over.x);
    EXPECT_LT(under.y, over.y);
  }
}

// A label with a width limit keeps its size while it fits and shrinks, centred, when it does not.
TEST_F(WorldRenderTest, WorldTextShrinksToItsWidthLimit) {
  auto& text = scene.CreateObject("label").AddComponent<TextMesh>();
  text.fontSize = 40;
  text.maxWidth = 1;  // 100 pixels
  auto extent = [&](const std::string& label, float& height) {
    text.text = label;
    list.Clear();
    engine.Subsystem<RenderSystem>().AppendWorld(list);
    float left = 1e9f, right = -1e9f;
    for (const DrawCommand& c : list.commands) {
      for (const Vector2 corner : ScreenCorners(c)) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
      }
      height = c.fontSize * c.toScreen.ScaleY();
    }
    EXPECT_NEAR((left + right) / 2, 540, 15) << label;  // glyph boxes, not advances
    return right - left;
  };
  float shortHeight = 0, longHeight = 0;
  EXPECT_LE(extent("+6", shortHeight), 100);
  EXPECT_FLOAT_EQ(shortHeight, 40);
  EXPECT_LE(extent("+1 x1.15 +1 x1.15", longHeight), 101);
  EXPECT_LT(longHeight, 40);
}

}  // namespace
