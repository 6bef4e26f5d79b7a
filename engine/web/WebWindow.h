#pragma once
#include <memory>

#include "engine/input/FingerPointers.h"
#include "engine/input/InputEvents.h"
#include "engine/render/DrawList.h"

class Engine;
class WebFontAtlas;
class WebGlDrawer;
class WebTextures;

/// The game's canvas in the page, the browser's counterpart of the SDL window: it makes the
/// WebGL 2 context, installs the browser-drawn font metrics and Web Audio in the engine, turns
/// mouse and touch on the canvas into the engine's pointer stream, the page being hidden into
/// Pause(true) (which saves at once) and shown again into Pause(false), focus changes into
/// Focus, and keeps the Screen at the canvas's size in device pixels, so it stays sharp on
/// high-density screens. When the browser takes the WebGL context away (a GPU reset, memory
/// reclaimed), the game pauses until the context comes back, then every texture, glyph and
/// buffer is made again. Close it before the engine it was opened on.
class WebWindow {
 public:
  /// None, with a log line, when the page has no canvas `selector` or no WebGL 2.
  static std::unique_ptr<WebWindow> Open(Engine& engine, const char* selector);
  ~WebWindow();
  WebWindow(const WebWindow&) = delete;
  WebWindow& operator=(const WebWindow&) = delete;

  /// Runs the frame loop on the browser's animation frames until the game quits; then `done`
  /// runs once. Returns at once: the browser calls back.
  void RunUntilQuit(void (*done)(void* user), void* user);
  /// One engine frame of `seconds`, then drawn. False once the game has quit.
  bool RunFrame(double seconds);
  /// Draws the current state.
  void Draw();

  // Called by the browser's event callbacks.
  void OnPointer(PointerAction action, int pointerId, double cssX, double cssY, bool touch);
  void OnHidden(bool hidden);
  void OnContextLost();
  void OnContextRestored();
  void OnFocus(bool focus);
  void RefreshScreenSize();
  bool OnAnimationFrame(double milliseconds);

 private:
  explicit WebWindow(Engine& engine);
  bool Start(const char* selector);
  void CancelPointers();
  /// Pauses the game while the page is hidden or the context is lost, resumes when neither.
  void UpdatePause();
  bool paused() const { return hidden || contextLost; }

  Engine& engine;
  const char* canvas = nullptr;
  int context = 0;
  std::unique_ptr<WebTextures> textures;
  std::unique_ptr<WebFontAtlas> font;
  std::unique_ptr<WebGlDrawer> drawer;
  DrawList list;
  FingerPointers touches;  // by the browser's touch id
  bool mouseDown = false;
  bool hidden = false;
  bool contextLost = false;
  bool enginePaused = false;
  double lastFrameMs = -1;
  void (*whenDone)(void*) = nullptr;
  void* doneUser = nullptr;
};
