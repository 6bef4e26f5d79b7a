/*
 * Draws small scenes through a real window and checks chosen pixels in a saved screenshot or a
 * rendered view; the last test checks the texture cache's grey copies and opens no window. A
 * window test without DISPLAY runs itself again in a child process under xvfb-run, takes over the
 * exit status and draws nothing in the parent. Otherwise it registers generated pictures, builds
 * the scene, opens the window, runs at least one frame and only then saves the screenshot. The
 * screenshot is deleted only when no check failed, so a failed run leaves its picture behind.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SlicedSpriteRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureCache.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Colours are packed with red in the highest byte and alpha in the lowest; Solid, Near and the
// pixel checks all rely on this order. kOrange is red 255, green 128, blue 0, alpha 255.
constexpr uint32_t kOrange = 0xFF8000FF;
constexpr uint32_t kBlue = 0x2040C0FF;
constexpr uint32_t kWhite = 0xFFFFFFFF;

std::vector<uint8_t> Solid(int w, int h, uint32_t rgba) {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < w * h; ++i) {
    // The cast keeps the lowest byte after each shift, so kOrange is stored as FF, 80, 00, FF.
    for (int shift : {24, 16, 8, 0}) pixels.push_back(static_cast<uint8_t>(rgba >> shift));
  }
  return pixels;
}

// A 30 × 30 white frame, 10 pixels wide, around a blue middle.
std::vector<uint8_t> Frame() {
  std::vector<uint8_t> pixels = Solid(30, 30, kWhite);
  for (int y = 10; y < 20; ++y) {
    for (int x = 10; x < 20; ++x) {
      // Four bytes a pixel, rows from the top: pixel (10, 10) starts at byte (10 * 30 + 10) * 4 =
      // 1240.
      uint8_t* p = &pixels[static_cast<size_t>(y * 30 + x) * 4];
      // These are the bytes of kBlue, which the tray check compares against, so the two must
      // change together.
      p[0] = 0x20, p[1] = 0x40, p[2] = 0xC0, p[3] = 0xFF;
    }
  }
  return pixels;
}

// Compares red, green and blue, each allowed to be off by up to 12, so a green of 128 matches 116
// to 140. Alpha is ignored because shift 0 is left out.
bool Near(uint32_t a, uint32_t b) {
  for (int shift : {24, 16, 8}) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 12) return false;
  }
  return true;
}

// Runs this test again inside a virtual display; false when that is not possible.
bool RerunUnderXvfb(const char* test, int& status) {
  // The command below sets this variable for the child. A child that still finds no DISPLAY stops
  // here and skips instead of starting yet another child.
  if (std::getenv("BEAMORA_UNDER_XVFB")) return false;
  if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) return false;
  // The link names the running executable itself, so the child starts the same binary whatever the
  // working directory is.
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // SDL's X11 and D-Bus libraries keep 1272 bytes to the end of any process that opened a
  // window (a bare SDL program shows the same), so the leak check is off in there; the other
  // sanitizer checks stay on.
  const std::string asan = std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") + std::string(":") : "";
  // Options already set come first and detect_leaks=0 last, so it wins over an earlier setting of
  // the same flag. With -a xvfb-run looks for a free display number, and the 1280 × 1024 screen
  // has room for a 540 × 960 window.
  const std::string command = "BEAMORA_UNDER_XVFB=1 ASAN_OPTIONS='" + asan + "detect_leaks=0' xvfb-run -a -s '-screen 0 1280x1024x24' '" +
                              self + "' --gtest_filter=" + test;
  // True only says that the child was started; whether its test passed is in status, which is 0
  // when the command ended without failure.
  status = std::system(command.c_str());
  return true;
}

TEST(WindowTest, DrawsSpritesAndChineseTextIntoAScreenshot) {
  if (!std::getenv("DISPLAY")) {
    int status = 0;
    // The filter has to repeat this test's suite and name exactly. One that matches nothing runs
    // no test, which googletest by default counts as success.
    if (!RerunUnderXvfb("WindowTest.DrawsSpritesAndChineseTextIntoAScreenshot", status)) GTEST_SKIP() << "no display and no xvfb-run";
    EXPECT_EQ(status, 0) << "the window test failed inside xvfb-run";
    return;
  }
  Engine engine;
  Scene& scene = engine.LoadScene("Window");
  TextureCache& textures = engine.Subsystem<TextureCache>();
  // 64 pixels at 100 a unit are 0.64 units, or 32 pixels in the window.
  ASSERT_TRUE(textures.RegisterGenerated("Test/square", 64, 64, Solid(64, 64, kOrange)));
  // The borders equal the white frame's width, so slicing keeps the frame at 0.1 units (5 window
  // pixels) and stretches only the blue middle.
  ASSERT_TRUE(textures.RegisterGenerated("Test/frame", 30, 30, Frame(), SpriteOptions{100, {0.5f, 0.5f}, SpriteBorder{10, 10, 10, 10}}));

  GameObject& cameraObject = scene.CreateObject("Camera");
  Camera& camera = cameraObject.AddComponent<Camera>();
  // The size is half the visible height: 960 / (2 × 9.6) = 50.
  camera.orthographicSize = 9.6f;  // 50 pixels a unit in a 540 × 960 window
  camera.backgroundColor = {0, 0, 0, 1};
  cameraObject.transform().SetLocalPosition({0, 0, -10});
  GameObject& square = scene.CreateObject("square");
  square.transform().SetLocalPosition({-2, 4, 0});
  square.AddComponent<SpriteRenderer>().sprite = Sprite{"Test/square"};
  GameObject& tray = scene.CreateObject("tray");
  tray.transform().SetLocalPosition({0, -4, 0});
  auto& sliced = tray.AddComponent<SlicedSpriteRenderer>();
  sliced.sprite = Sprite{"Test/frame"};
  // 300 × 100 window pixels around (270, 680), so the left border covers columns 120 to 124 and
  // the check at column 122 falls inside it.
  sliced.size = {6, 2};
  GameObject& number = scene.CreateObject("number");
  number.transform().SetLocalPosition({2, 4, 0});
  number.AddComponent<TextMesh>().text = "+128";
  GameObject& missing = scene.CreateObject("missing");
  missing.transform().SetLocalPosition({3, -7, 0});
  // No picture is registered under this path, so the renderer has to fall back to the placeholder.
  // Its centre is at pixel (420, 830), inside the area counted at the end.
  missing.AddComponent<SpriteRenderer>().sprite = Sprite{"Test/not-there"};

  GameObject& canvasObject = scene.CreateObject("Canvas");
  canvasObject.AddComponent<Canvas>();
  canvasObject.AddComponent<CanvasScaler>();
  GameObject& label = scene.CreateObject("label", &canvasObject.transform());
  RectTransform& rect = RectTransform::Of(label);
  rect.SetSizeDelta({900, 200});
  Text& text = label.AddComponent<Text>();
  // The tag colours only the two characters inside it; the four around it stay white, so both
  // colours can be counted apart.
  text.text = "金币<color=#FFD700>数量</color>不足";
  text.fontSize = 96;
  text.alignment = TextAnchor::MiddleCenter;

  WindowOptions options;
  options.audio = false;
  auto window = Window::Open(engine, options);
  if (!window) GTEST_SKIP() << "no window could be opened on this display";
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(window->RunFrame());
  const Screen& screen = engine.Subsystem<Screen>();
  // The pixel positions below are worked out for this size and mean nothing at another.
  ASSERT_EQ(screen.width(), 540);
  ASSERT_EQ(screen.height(), 960);

  const std::string shot = (std::filesystem::temp_directory_path() / "beamora_window_test.png").string();
  ASSERT_TRUE(screen.SaveScreenshot(shot));
  const auto image = LoadPng(shot);
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 540);
  ASSERT_EQ(image->height, 960);
  // World (x, y) is pixel (270 + 50x, 480 - 50y) from the top-left.
  EXPECT_TRUE(Near(image->At(170, 280), kOrange)) << std::hex << image->At(170, 280);
  EXPECT_TRUE(Near(image->At(270, 680), kBlue)) << std::hex << image->At(270, 680);   // the tray's middle
  EXPECT_TRUE(Near(image->At(122, 680), kWhite)) << std::hex << image->At(122, 680);  // its left edge
  EXPECT_TRUE(Near(image->At(20, 20), 0x000000FF)) << std::hex << image->At(20, 20);
  // Smoothed glyph edges mix with the background and miss the tolerance, so the checks ask for a
  // minimum and not an exact count. White and gold differ by 40 in green and 255 in blue, so no
  // pixel counts as both.
  int lit = 0, gold = 0;
  // A box of 450 × 100 pixels around the window's middle (270, 480), half the label's 900 × 200.
  for (int y = 430; y < 530; ++y) {
    for (int x = 45; x < 495; ++x) {
      const uint32_t p = image->At(x, y);
      if (Near(p, kWhite)) ++lit;
      if (Near(p, 0xFFD700FF)) ++gold;
    }
  }
  EXPECT_GT(lit, 800) << "the white characters";
  EXPECT_GT(gold, 400) << "the coloured characters";
  int placeholder = 0;
  for (int y = 800; y < 850; ++y) {
    for (int x = 400; x < 450; ++x) placeholder += Near(image->At(x, y), 0xFF00FFFF) ? 1 : 0;
  }
  EXPECT_GT(placeholder, 200) << "a missing picture draws a checkerboard";
  if (!HasFailure()) std::filesystem::remove(shot);
}

// More quads of one picture than one batch holds: each later batch must still draw its own
// quads in their own places.
TEST(WindowTest, DrawsEveryQuadOfAFrameLongerThanOneBatch) {
  if (!std::getenv("DISPLAY")) {
    int status = 0;
    if (!RerunUnderXvfb("WindowTest.DrawsEveryQuadOfAFrameLongerThanOneBatch", status)) GTEST_SKIP() << "no display and no xvfb-run";
    EXPECT_EQ(status, 0) << "the window test failed inside xvfb-run";
    return;
  }
  Engine engine;
  Scene& scene = engine.LoadScene("Window");
  TextureCache& textures = engine.Subsystem<TextureCache>();
  // 4 × 4 pixels at 100 pixels a unit: 2 screen pixels with 50 pixels a unit.
  ASSERT_TRUE(textures.RegisterGenerated("Test/dot", 4, 4, Solid(4, 4, kOrange)));
  GameObject& cameraObject = scene.CreateObject("Camera");
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 9.6f;
  camera.backgroundColor = {0, 0, 0, 1};
  cameraObject.transform().SetLocalPosition({0, 0, -10});
  // 90 × 60 dots 6 pixels apart, drawn row by row; pixel (3 + 6 col, 3 + 6 row) is a dot's middle.
  constexpr int kCols = 90, kRows = 60;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      GameObject& dot = scene.CreateObject("dot");
      // Turns a pixel position back into world units: column 0 gives (3 - 270) / 50 = -5.34, which
      // lands on pixel 270 - 267 = 3.
      dot.transform().SetLocalPosition({(3.0f + 6.0f * col - 270) / 50, (480 - 3.0f - 6.0f * row) / 50, 0});
      dot.AddComponent<SpriteRenderer>().sprite = Sprite{"Test/dot"};
    }
  }

  WindowOptions options;
  options.audio = false;
  auto window = Window::Open(engine, options);
  if (!window) GTEST_SKIP() << "no window could be opened on this display";
  ASSERT_TRUE(window->RunFrame());
  const std::string shot = (std::filesystem::temp_directory_path() / "beamora_window_batches.png").string();
  ASSERT_TRUE(engine.Subsystem<Screen>().SaveScreenshot(shot));
  const auto image = LoadPng(shot);
  ASSERT_TRUE(image);
  int dots = 0, gaps = 0;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kCols; ++col) {
      // A dot spans 2 to 4 within its 6-pixel step, so offset 3 hits it and offset 0 lies between
      // dots. A lost quad lowers the first count, a misplaced one can lower the second.
      dots += Near(image->At(3 + 6 * col, 3 + 6 * row), kOrange) ? 1 : 0;
      gaps += Near(image->At(6 * col, 6 * row), 0x000000FF) ? 1 : 0;
    }
  }
  EXPECT_EQ(dots, kCols * kRows);
  EXPECT_EQ(gaps, kCols * kRows) << "nothing is drawn between the dots";
  if (!HasFailure()) std::filesystem::remove(shot);
}

}  // namespace

// A camera's view drawn into a picture of its own: the same scene at the asked size, with the
// window's drawing untouched afterwards.
TEST(WindowTest, RendersACameraViewIntoAPictureOfItsOwnSize) {
  if (!std::getenv("DISPLAY")) {
    int status = 0;
    if (!RerunUnderXvfb("WindowTest.RendersACameraViewIntoAPictureOfItsOwnSize", status)) GTEST_SKIP() << "no display and no xvfb-run";
    EXPECT_EQ(status, 0) << "the window test failed inside xvfb-run";
    return;
  }
  Engine engine;
  Scene& scene = engine.LoadScene("Window");
  ASSERT_TRUE(engine.Subsystem<TextureCache>().RegisterGenerated("Test/orange", 4, 4, Solid(4, 4, kOrange)));
  GameObject& cameraObject = scene.CreateObject("Camera");
  Camera& camera = cameraObject.AddComponent<Camera>();
  camera.orthographicSize = 9.6f;
  camera.backgroundColor = {0, 0, 0, 1};
  cameraObject.transform().SetLocalPosition({0, 0, -10});
  // The left half of the world orange, the right half the background.
  GameObject& block = scene.CreateObject("block");
  // The window shows 540 / 50 = 10.8 units across. A block 5.4 wide centred on -2.7 reaches from
  // -5.4 to 0, exactly the left half.
  block.transform().SetLocalPosition({-2.7f, 0, 0});
  auto& sprite = block.AddComponent<SpriteRenderer>();
  sprite.sprite = Sprite{"Test/orange"};
  // In this mode size decides the drawn area; a simple sprite would keep its native 0.04 units.
  sprite.drawMode = SpriteDrawMode::Sliced;
  sprite.size = {5.4f, 19.2f};

  WindowOptions options;
  options.audio = false;
  auto window = Window::Open(engine, options);
  if (!window) GTEST_SKIP() << "no window could be opened on this display";
  ASSERT_TRUE(window->RunFrame());
  const Screen& screen = engine.Subsystem<Screen>();
  // Halving both sides keeps the proportions, so the view shows the same part of the world at 25
  // pixels a unit.
  const std::optional<Texture2D> view = screen.RenderCamera(camera, screen.width() / 2, screen.height() / 2);
  ASSERT_TRUE(view);
  ASSERT_EQ(view->width, screen.width() / 2);
  ASSERT_EQ(view->height, screen.height() / 2);
  ASSERT_EQ(view->rgb.size(), static_cast<size_t>(view->width) * static_cast<size_t>(view->height) * 3);
  // The view holds three bytes a pixel without alpha; a full alpha is added to match the packed
  // constants.
  auto pixel = [&](int x, int y) {
    const uint8_t* p = &view->rgb[(static_cast<size_t>(y) * static_cast<size_t>(view->width) + static_cast<size_t>(x)) * 3];
    // Widening to uint32_t comes before the shift, since a byte would be promoted to int and 0xFF
    // << 24 does not fit there.
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | 0xFF;
  };
  EXPECT_TRUE(Near(pixel(view->width / 4, view->height / 2), kOrange));
  EXPECT_TRUE(Near(pixel(view->width * 3 / 4, view->height / 2), 0x000000FF));
  // A size of zero gives an empty result.
  EXPECT_FALSE(screen.RenderCamera(camera, 0, 10));

  // The window still draws to itself.
  const std::string shot = (std::filesystem::temp_directory_path() / "beamora_window_after_view.png").string();
  // A new frame is needed here, so that the screenshot shows drawing done after the view was
  // rendered.
  ASSERT_TRUE(window->RunFrame());
  ASSERT_TRUE(screen.SaveScreenshot(shot));
  const auto image = LoadPng(shot);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, screen.width());
  EXPECT_TRUE(Near(image->At(image->width / 4, image->height / 2), kOrange));
  if (!HasFailure()) std::filesystem::remove(shot);
}

TEST(TextureCacheGreyTest, AGreyCopySharesThePicturesSizeAndFollowsItsReplacement) {
  Engine engine;
  TextureCache& textures = engine.Subsystem<TextureCache>();
  ASSERT_TRUE(textures.RegisterGenerated("Test/orange", 4, 2, Solid(4, 2, kOrange)));
  const TextureId colour = textures.Id("Test/orange");
  const TextureId grey = textures.GreyId(colour);
  EXPECT_NE(grey, colour);
  EXPECT_EQ(textures.GreyId(colour), grey);
  // Asking for the grey of a grey copy gives the same id back, so copies never chain.
  EXPECT_EQ(textures.GreyId(grey), grey);
  EXPECT_EQ(textures.GreySource(grey), colour);
  // Zero means that the id is not a grey copy.
  EXPECT_EQ(textures.GreySource(colour), 0u);
  EXPECT_EQ(textures.Info(grey).width, 4);
  EXPECT_EQ(textures.Info(grey).height, 2);
  const unsigned before = textures.Revision(grey);
  // Registering the same path again replaces the picture under its existing ids. The grey copy's
  // revision has to change too, or a user of the grey id could not tell that the pixels are new.
  ASSERT_TRUE(textures.RegisterGenerated("Test/orange", 2, 2, Solid(2, 2, kBlue)));
  EXPECT_NE(textures.Revision(grey), before);
  // Both ids lead to equal pixel data, so the greying is not stored in it.
  EXPECT_EQ(textures.Generated(grey), textures.Generated(colour));
}
