#pragma once
#include <cstdint>
#include <memory>
#include <string>

class Engine;

/// How the game window opens.
struct WindowOptions {
  int width = 540;   ///< window points; the game lays out against 1080 × 1920 whatever the size
  int height = 960;
  std::string title = "Beamora";
  bool resizable = true;
  bool audio = true;            ///< play sound through SDL_mixer (headless audio when off)
  bool fixedTimeStep = false;   ///< advance game time by exactly one frame's share each frame
  int64_t maxFrames = 0;        ///< RunWindowLoop stops after this many frames; 0 runs until quit
};

/// Where the last frame's CPU time went, in seconds of the calling thread: the game's frame
/// (events and the engine's frame), turning the world and the interface into draw calls
/// handed to SDL, and presenting them, which is where the graphics driver does its work.
struct WindowFrameTimes {
  double game = 0;
  double draw = 0;
  double present = 0;
};

/// The SDL2 window: it opens the window and renderer, loads the font, installs the real font
/// metrics, the screenshot handler and SDL_mixer in the engine, and runs frames: events in,
/// one engine frame, the world and the canvases drawn, paced to Screen::targetFrameRate.
/// Close it before the engine it was opened on.
class Window {
 public:
  /// None, with a log line, when SDL cannot open a window (no display).
  static std::unique_ptr<Window> Open(Engine& engine, const WindowOptions& options = {});
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// One frame. False once the game has quit (closing the window quits, which saves).
  bool RunFrame();
  /// Draws the current state and writes it to a PNG; the engine's Screen::SaveScreenshot
  /// lands here while the window is open.
  bool SaveScreenshot(const std::string& path);
  /// The CPU time of the last frame RunFrame drew.
  const WindowFrameTimes& LastFrameTimes() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl;
};

/// Opens the window and runs frames until the game quits (or maxFrames). Returns the exit
/// status: 0, or 1 when no window could be opened.
int RunWindowLoop(Engine& engine, const WindowOptions& options = {});
