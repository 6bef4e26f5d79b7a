/*
 * Opens the SDL window and renderer, connects them to the engine and drives the frames. Start
 * builds the drawing parts and installs callbacks in the engine's subsystems; the destructor takes
 * them out again before freeing what they use. Each RunFrame pumps events, advances the engine,
 * then draws, presents and waits. Screenshots and camera pictures reuse the same drawing code and
 * read the pixels back from the renderer.
 */
#include "engine/sdl/Window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <ctime>
#include <optional>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FontSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/sdl/DrawListRenderer.h"
#include "engine/sdl/EventPump.h"
#include "engine/sdl/FontAtlas.h"
#include "engine/sdl/MixerAudio.h"
#include "engine/sdl/PngFile.h"
#include "engine/sdl/TextureStore.h"
#include "engine/ui/UISystem.h"

namespace {
constexpr double kLongestFrame = 0.25;  // a stall (a dragged window, a debugger) is not game time
}

struct Window::Impl {
  Engine& engine;
  WindowOptions options;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::unique_ptr<TextureStore> textures;
  std::unique_ptr<FontAtlas> font;
  std::unique_ptr<DrawListRenderer> drawer;
  std::unique_ptr<EventPump> events;
  DrawList list;
  // Performance counter value at the last FrameSeconds call or, before the first, at the end of
  // Start. FrameSeconds measures from it and so does Pace.
  uint64_t lastFrame = 0;
  WindowFrameTimes times;

  Impl(Engine& engine, WindowOptions options) : engine(engine), options(std::move(options)) {}
  ~Impl();
  bool Start();
  void Draw();
  bool Capture(const std::string& path);
  std::optional<Texture2D> RenderCamera(const Camera& camera, int width, int height);
  void Clear(const Camera* camera);
  double FrameSeconds();
  void Pace() const;
};

// Also runs after a Start that failed halfway, hence the null checks. The engine outlives the
// window, so it must first let go of the font metrics and of the handlers that capture this
// object.
Window::Impl::~Impl() {
  if (font && font->IsOpen()) engine.Subsystem<FontSystem>().SetMetrics(nullptr);
  engine.Subsystem<Screen>().SetCaptureHandler({});
  engine.Subsystem<Screen>().SetCameraRenderer({});
  engine.Subsystem<AudioSystem>().SetBackend(nullptr);
  // The drawer was given the textures and the font, so it goes before them; textures must go
  // before their renderer, and SDL itself is shut down last.
  events.reset();
  drawer.reset();
  font.reset();
  textures.reset();
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
}

bool Window::Impl::Start() {
  // These two hints stop SDL from making mouse events out of touches and touches out of mouse
  // events, so one press does not arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Sets linear filtering as the default for textures, so it has to come before they are created.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("cannot start SDL video: ") + SDL_GetError());
    return false;
  }
  // A failure here is only logged: the window can still open without text.
  if (TTF_Init() != 0) Log::Error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
  IMG_Init(IMG_INIT_PNG);
  const Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
  window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                            options.height, flags);
  if (!window) {
    Log::Error(std::string("cannot open a window: ") + SDL_GetError());
    return false;
  }
  renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  // Falls back to software drawing where no accelerated renderer is available.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Log::Error(std::string("cannot make a renderer: ") + SDL_GetError());
    return false;
  }
  textures = std::make_unique<TextureStore>(renderer, engine.Subsystem<TextureCache>());
  // The font is optional. Without a file the drawer below gets a null font, and the engine's
  // metrics are left as they were.
  if (const auto file = LocateFont()) {
    font = std::make_unique<FontAtlas>(renderer, *file);
    if (font->IsOpen()) engine.Subsystem<FontSystem>().SetMetrics(font.get());
  }
  drawer = std::make_unique<DrawListRenderer>(renderer, *textures, font.get());
  events = std::make_unique<EventPump>(engine, window, renderer);
  // The scene lays itself out against the screen from its first frame on.
  events->RefreshScreenSize();
  engine.Subsystem<Screen>().SetCaptureHandler([this](const std::string& path) { return Capture(path); });
  engine.Subsystem<Screen>().SetCameraRenderer(
      [this](const Camera& camera, int width, int height) { return RenderCamera(camera, width, height); });
  if (options.audio) engine.Subsystem<AudioSystem>().SetBackend(MixerAudio::Open(engine.Assets()));
  // Taken last so that the first frame does not count the time spent starting up.
  lastFrame = SDL_GetPerformanceCounter();
  return true;
}

// Rebuilds the draw list from scratch. The interface is appended after the world, so it lands on
// top of it.
void Window::Impl::Draw() {
  list.Clear();
  engine.Subsystem<RenderSystem>().AppendWorld(list);
  engine.Subsystem<UISystem>().AppendDrawCommands(list);
  Clear(Camera::Main());
  drawer->Draw(list, engine.Subsystem<Screen>().height());
}

void Window::Impl::Clear(const Camera* camera) {
  const Color clear = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  // Clamps before converting, since a value outside 0 to 1 would not fit a byte; the 0.5 rounds,
  // so 0.5 becomes 128.
  auto channel = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  SDL_SetRenderDrawColor(renderer, channel(clear.r), channel(clear.g), channel(clear.b), 255);
  SDL_RenderClear(renderer);
}

// Draws the camera's view into a render target of its own, reads it back and lets the target
// go; the window's own drawing target is back in place afterwards.
std::optional<Texture2D> Window::Impl::RenderCamera(const Camera& camera, int width, int height) {
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) {
    Log::Error(std::string("cannot make a render target for the camera: ") + SDL_GetError());
    return std::nullopt;
  }
  SDL_Texture* previous = SDL_GetRenderTarget(renderer);
  std::optional<Texture2D> picture;
  if (SDL_SetRenderTarget(renderer, target) == 0) {
    const Screen& screen = engine.Subsystem<Screen>();
    // Maps screen coordinates onto the target's size: a 540 wide target for a 1080 wide screen
    // scales x by 0.5. Width and height scale separately, so a different aspect ratio stretches
    // the picture.
    const Affine2D toTarget = camera.WorldToScreen().Then(
        Affine2D::Scale(static_cast<float>(width) / static_cast<float>(screen.width()),
                        static_cast<float>(height) / static_cast<float>(screen.height())));
    DrawList view;
    engine.Subsystem<RenderSystem>().AppendView(view, toTarget);
    Clear(&camera);
    drawer->Draw(view, height);
    // Three bytes a pixel with no padding, matching RGB24 and the width * 3 pitch passed below.
    Texture2D read{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 3)};
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, read.rgb.data(), width * 3) == 0)
      picture = std::move(read);
    else
      Log::Error(std::string("cannot read the camera's picture: ") + SDL_GetError());
  } else {
    Log::Error(std::string("cannot draw into the camera's target: ") + SDL_GetError());
  }
  // Reached on failure too, so later drawing goes to the previous target again before this one is
  // destroyed.
  SDL_SetRenderTarget(renderer, previous);
  SDL_DestroyTexture(target);
  return picture;
}

bool Window::Impl::Capture(const std::string& path) {
  // Draws afresh because the back buffer's contents are not dependable once a frame has been
  // presented.
  Draw();
  int w = 0, h = 0;
  // The output size is in pixels, which on a high-DPI display can exceed the window's size in
  // points.
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0 || w <= 0 || h <= 0) {
    Log::Error(std::string("cannot size the screenshot: ") + SDL_GetError());
    return false;
  }
  RgbaImage image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * static_cast<size_t>(h) * 4)};
  if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), w * 4) != 0) {
    Log::Error(std::string("cannot read the screen: ") + SDL_GetError());
    return false;
  }
  return SavePng(path, image);
}

double Window::Impl::FrameSeconds() {
  // At least 1, so the fixed step below never divides by zero.
  const int fps = std::max(1, engine.Subsystem<Screen>().targetFrameRate);
  const uint64_t now = SDL_GetPerformanceCounter();
  const double measured = static_cast<double>(now - lastFrame) / static_cast<double>(SDL_GetPerformanceFrequency());
  // Updated in fixed-step runs as well, because Pace measures from it.
  lastFrame = now;
  // At 60 frames a second this is 1/60 s, however long the frame really took.
  if (options.fixedTimeStep) return 1.0 / fps;
  return std::clamp(measured, 0.0, kLongestFrame);
}

// Sleeps for what is left of the frame's share since FrameSeconds. At 50 fps with 5 ms spent, it
// waits about 15 ms. A late frame does not wait, and a rate of zero or less means no pacing.
void Window::Impl::Pace() const {
  const int fps = engine.Subsystem<Screen>().targetFrameRate;
  if (fps <= 0) return;
  const double spent =
      static_cast<double>(SDL_GetPerformanceCounter() - lastFrame) / static_cast<double>(SDL_GetPerformanceFrequency());
  const double wait = 1.0 / fps - spent;
  if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

std::unique_ptr<Window> Window::Open(Engine& engine, const WindowOptions& options) {
  auto impl = std::make_unique<Impl>(engine, options);
  // Dropping the Impl here undoes whatever Start had managed to set up.
  if (!impl->Start()) return nullptr;
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

Window::Window(std::unique_ptr<Impl> impl) : impl(std::move(impl)) {}

// Defined here because the unique_ptr needs the complete Impl to delete it.
Window::~Window() = default;

namespace {

double ThreadCpuSeconds() {
  timespec now{};
  // Counts only this thread's CPU time, so sleeping or waiting for the display is not included.
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

bool Window::RunFrame() {
  Engine& engine = impl->engine;
  const double start = ThreadCpuSeconds();
  impl->events->Pump();
  // Checked after the events and again after the engine's frame, since either may quit; nothing is
  // drawn after that.
  if (engine.hasQuit()) return false;
  impl->events->SetTextInput(engine.HasSubsystem<EventSystem>() && engine.Subsystem<EventSystem>().WantsTextInput());
  engine.Frame(impl->FrameSeconds());
  if (engine.hasQuit()) return false;
  if (impl->events->minimized()) {
    // Nothing is visible, so drawing and pacing are skipped. The wait keeps the loop from
    // spinning, ends early when an event arrives, and with a null argument leaves that event
    // queued for the next Pump. LastFrameTimes keeps the values of the last drawn frame.
    SDL_WaitEventTimeout(nullptr, 100);
    return true;
  }
  const double gameDone = ThreadCpuSeconds();
  impl->Draw();
  const double drawn = ThreadCpuSeconds();
  SDL_RenderPresent(impl->renderer);
  // Recorded before Pace so the frame's wait stays out of the figures.
  impl->times = {gameDone - start, drawn - gameDone, ThreadCpuSeconds() - drawn};
  impl->Pace();
  return true;
}

bool Window::SaveScreenshot(const std::string& path) { return impl->Capture(path); }

const WindowFrameTimes& Window::LastFrameTimes() const { return impl->times; }

int RunWindowLoop(Engine& engine, const WindowOptions& options) {
  std::unique_ptr<Window> window = Window::Open(engine, options);
  if (!window) return 1;
  int64_t frames = 0;
  while (window->RunFrame()) {
    // Counts completed RunFrame calls, including minimized ones: with maxFrames 3 the loop ends
    // after the third.
    if (options.maxFrames > 0 && ++frames >= options.maxFrames) break;
  }
  return 0;
}
