/*
 * Runs the game on a canvas of the page. Browser events enter through the callbacks below, which
 * pass them to the window given as their user pointer; pointer events are turned into screen
 * pixels and injected into the EventSystem. The browser's animation frames reach OnAnimationFrame,
 * which skips those that come too early and lets RunFrame advance the engine and then draw. Hiding
 * the page and losing the WebGL context both go through UpdatePause, which holds engine and sound.
 * The context must exist and be current before textures, font and drawer are made or restored.
 */
#include "engine/web/WebWindow.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/FontSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UISystem.h"
#include "engine/web/BrowserCalls.h"
#include "engine/web/WebAudio.h"
#include "engine/web/WebFontAtlas.h"
#include "engine/web/WebGlDrawer.h"
#include "engine/web/WebTextures.h"

namespace {

constexpr double kLongestFrame = 0.25;  // a stalled tab is not game time
// Animation frames come at the display's rate; the game's frames are paced to its own rate,
// with this much slack so that a 60 Hz display gives a steady 30.
constexpr double kPaceSlackSeconds = 0.004;

WebWindow& Of(void* user) { return *static_cast<WebWindow*>(user); }

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* user) {
  // Presses and releases of other buttons are left to the page; moves pass whatever their button
  // field says.
  if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE) return EM_FALSE;
  const PointerAction action = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerAction::Down
                               : type == EMSCRIPTEN_EVENT_MOUSEUP ? PointerAction::Up
                                                                  : PointerAction::Move;
  Of(user).OnPointer(action, 0, event->targetX, event->targetY, false);
  return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* user) {
  const PointerAction action = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PointerAction::Down
                               : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerAction::Move
                               : type == EMSCRIPTEN_EVENT_TOUCHEND  ? PointerAction::Up
                                                                    : PointerAction::Cancel;
  for (int i = 0; i < event->numTouches; ++i) {
    const EmscriptenTouchPoint& touch = event->touches[i];
    // The list also holds fingers that did not change. Without this test, lifting one finger would
    // send Up for the others as well.
    if (!touch.isChanged) continue;
    Of(user).OnPointer(action, static_cast<int>(touch.identifier), touch.targetX, touch.targetY, true);
  }
  // Handled touches make no mouse events and no scrolling or zooming of the page.
  return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* user) {
  Of(user).OnHidden(event->hidden != 0);
  return EM_FALSE;
}

// Handled (preventDefault), so that the browser restores the context.
EM_BOOL OnGlContextLost(int, const void*, void* user) {
  Of(user).OnContextLost();
  return EM_TRUE;
}

EM_BOOL OnGlContextRestored(int, const void*, void* user) {
  Of(user).OnContextRestored();
  return EM_TRUE;
}

EM_BOOL OnFocusChange(int type, const EmscriptenFocusEvent*, void* user) {
  Of(user).OnFocus(type == EMSCRIPTEN_EVENT_FOCUS);
  return EM_FALSE;
}

EM_BOOL OnResize(int, const EmscriptenUiEvent*, void* user) {
  Of(user).RefreshScreenSize();
  return EM_FALSE;
}

EM_BOOL OnFrame(double milliseconds, void* user) { return Of(user).OnAnimationFrame(milliseconds) ? EM_TRUE : EM_FALSE; }

}  // namespace

WebWindow::WebWindow(Engine& engine) : engine(engine) {}

WebWindow::~WebWindow() {
  // Listeners go first, so that no event reaches a window half torn down. This removes every HTML5
  // listener of the program, not just this window's.
  emscripten_html5_remove_all_event_listeners();
  // The FontSystem has only a bare pointer to font, so it must let go before font is destroyed.
  engine.Subsystem<FontSystem>().SetMetrics(nullptr);
  engine.Subsystem<AudioSystem>().SetBackend(nullptr);
  // The context itself stays with the canvas, which keeps showing the last frame.
  if (context) emscripten_webgl_make_context_current(context);
  // The drawer refers to font and textures, so it is destroyed before them.
  drawer.reset();
  font.reset();
  textures.reset();
}

std::unique_ptr<WebWindow> WebWindow::Open(Engine& engine, const char* selector) {
  std::unique_ptr<WebWindow> window(new WebWindow(engine));
  // A failed start destroys the window here, so the destructor must also cope with no context and
  // no drawer.
  if (!window->Start(selector)) return nullptr;
  return window;
}

bool WebWindow::Start(const char* selector) {
  // Only the pointer is kept, and later calls use it, so the selector's text must outlive the
  // window.
  canvas = selector;
  EmscriptenWebGLContextAttributes attributes;
  emscripten_webgl_init_context_attributes(&attributes);
  attributes.majorVersion = 2;
  attributes.minorVersion = 0;
  // Without alpha the canvas is opaque: the page behind it does not show through, whatever alpha
  // the game draws.
  attributes.alpha = EM_FALSE;
  attributes.depth = EM_FALSE;
  attributes.stencil = EM_FALSE;
  attributes.antialias = EM_FALSE;
  // The page shows the last drawn frame until the next one either way; keeping the drawing
  // buffer would cost a copy of the whole canvas each frame.
  attributes.preserveDrawingBuffer = EM_FALSE;
  context = emscripten_webgl_create_context(canvas, &attributes);
  if (context <= 0) {
    Log::Error(std::string("cannot make a WebGL 2 context on ") + canvas);
    // Failure can be a negative error code; zero keeps the destructor from making it current.
    context = 0;
    return false;
  }
  emscripten_webgl_make_context_current(context);
  textures = std::make_unique<WebTextures>(engine.Subsystem<TextureCache>());
  font = std::make_unique<WebFontAtlas>();
  engine.Subsystem<FontSystem>().SetMetrics(font.get());
  drawer = std::make_unique<WebGlDrawer>(*textures, *font);
  engine.Subsystem<AudioSystem>().SetBackend(std::make_unique<WebAudio>(engine.Assets()));

  emscripten_set_mousedown_callback(canvas, this, EM_FALSE, OnMouse);
  emscripten_set_mouseup_callback(canvas, this, EM_FALSE, OnMouse);
  emscripten_set_mousemove_callback(canvas, this, EM_FALSE, OnMouse);
  emscripten_set_touchstart_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchmove_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchend_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_touchcancel_callback(canvas, this, EM_FALSE, OnTouch);
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
  emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocusChange);
  emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnFocusChange);
  emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, EM_FALSE, OnResize);
  emscripten_set_webglcontextlost_callback(canvas, this, EM_FALSE, OnGlContextLost);
  emscripten_set_webglcontextrestored_callback(canvas, this, EM_FALSE, OnGlContextRestored);
  // The resize event reports only later changes, so the first size is read here.
  RefreshScreenSize();
  return true;
}

// The canvas fills its place in the page; its drawing buffer has one pixel per device pixel.
void WebWindow::RefreshScreenSize() {
  double cssWidth = 0, cssHeight = 0;
  emscripten_get_element_css_size(canvas, &cssWidth, &cssHeight);
  // A canvas of 400 × 300 CSS pixels gets 1000 × 750 at ratio 2.5. A ratio below 1, as on a page
  // zoomed out, counts as 1, and a canvas without a size still gets one pixel each way.
  const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
  const int width = std::max(1, static_cast<int>(std::lround(cssWidth * ratio)));
  const int height = std::max(1, static_cast<int>(std::lround(cssHeight * ratio)));
  emscripten_set_canvas_element_size(canvas, width, height);
  Screen& screen = engine.Subsystem<Screen>();
  screen.SetSize(width, height);
  screen.SetPixelsPerPoint(static_cast<float>(ratio));
}

void WebWindow::OnPointer(PointerAction action, int pointerId, double cssX, double cssY, bool touch) {
  if (paused()) return;
  if (!touch) {
    if (action == PointerAction::Down) mouseDown = true;
    if (action == PointerAction::Up) {
      // A release without a press is dropped, for instance when the press began outside the canvas
      // or CancelPointers has already ended it.
      if (!mouseDown) return;
      mouseDown = false;
    }
  }
  double cssWidth = 1, cssHeight = 1;
  emscripten_get_element_css_size(canvas, &cssWidth, &cssHeight);
  const Screen& screen = engine.Subsystem<Screen>();
  // CSS positions count down from the top, the game's up from the bottom. On a 400 × 300 canvas
  // with an 800 × 600 buffer, (100, 50) becomes x = 200, y = 600 - 100 = 500.
  const float x = static_cast<float>(cssX / std::max(cssWidth, 1.0) * screen.width());
  const float y = static_cast<float>(screen.height() - cssY / std::max(cssHeight, 1.0) * screen.height());
  const int id = touch ? touches.PointerOf(pointerId) : 0;
  engine.Subsystem<EventSystem>().Inject(PointerEvent{action, id, {x, y}, touch});
  // Released only after the event went out, since PointerOf must still know the finger when its Up
  // or Cancel is built.
  if (touch && (action == PointerAction::Up || action == PointerAction::Cancel)) touches.Release(pointerId);
}

void WebWindow::CancelPointers() {
  EventSystem& input = engine.Subsystem<EventSystem>();
  if (mouseDown) input.Inject(PointerEvent{PointerAction::Cancel, 0, {}, false});
  touches.CancelAll(input);
  mouseDown = false;
}

void WebWindow::OnHidden(bool nowHidden) {
  hidden = nowHidden;
  UpdatePause();
}

void WebWindow::OnContextLost() {
  Log::Warning("the browser took the WebGL context away; the game waits for it to come back");
  contextLost = true;
  UpdatePause();
}

void WebWindow::OnContextRestored() {
  emscripten_webgl_make_context_current(context);
  // All three are made again before contextLost is cleared, because the next frame draws with
  // them.
  textures->Restore();
  font->Restore();
  drawer->Restore();
  Log::Info("the WebGL context is back; every picture is made again");
  contextLost = false;
  UpdatePause();
}

void WebWindow::UpdatePause() {
  // Acts only on a change, so repeated events do not pause or resume twice, and an engine that has
  // quit is left alone.
  if (paused() == enginePaused || engine.hasQuit()) return;
  enginePaused = paused();
  // OnPointer ignores input while paused, so the release of a held pointer would be missed and the
  // press would stay down.
  if (enginePaused) CancelPointers();
  engine.Subsystem<AudioSystem>().Backend().PauseAll(enginePaused);
  engine.Pause(enginePaused);
  lastFrameMs = -1;  // the time away is not game time
}

void WebWindow::OnFocus(bool focus) {
  if (engine.hasQuit()) return;
  // The release may happen in another window and never arrive here. Losing focus does not pause by
  // itself; the engine is only told.
  if (!focus) CancelPointers();
  engine.Focus(focus);
}

bool WebWindow::RunFrame(double seconds) {
  engine.Frame(seconds);
  // A frame that quits is not drawn; false travels up to end the animation loop.
  if (engine.hasQuit()) return false;
  Draw();
  return true;
}

void WebWindow::Draw() {
  list.Clear();
  // The world goes in before the interface, which is therefore drawn over it.
  engine.Subsystem<RenderSystem>().AppendWorld(list);
  engine.Subsystem<UISystem>().AppendDrawCommands(list);
  const Camera* camera = Camera::Main();
  const Color clear = camera ? camera->backgroundColor : Color{0, 0, 0, 1};
  emscripten_webgl_make_context_current(context);
  const Screen& screen = engine.Subsystem<Screen>();
  drawer->Draw(list, screen.width(), screen.height(), clear);
  // Runs after each drawn frame, not just the first.
  beamora_first_frame();
}

// Returns at once, and the browser then calls OnFrame; the window and `user` must stay alive until
// `done` has run.
void WebWindow::RunUntilQuit(void (*done)(void* user), void* user) {
  whenDone = done;
  doneUser = user;
  lastFrameMs = -1;
  emscripten_request_animation_frame_loop(OnFrame, this);
}

bool WebWindow::OnAnimationFrame(double milliseconds) {
  const int fps = std::max(1, engine.Subsystem<Screen>().targetFrameRate);
  // After a start or a pause the last frame is taken to be one step ago, so this one runs at once
  // with a normal step, 1/30 s at 30 fps.
  if (lastFrameMs < 0) lastFrameMs = milliseconds - 1000.0 / fps;
  const double elapsed = (milliseconds - lastFrameMs) / 1000;
  // At 30 fps on a 60 Hz display, a frame after 16.7 ms is skipped (0.0167 + 0.004 is under
  // 0.0333) and the next one runs, even if it comes after only 32 ms. Returning true keeps the
  // loop alive, also while paused.
  if (paused() || elapsed + kPaceSlackSeconds < 1.0 / fps) return true;
  lastFrameMs = milliseconds;
  // Time beyond the limit is dropped, not caught up: a stall of 2 s advances the game by 0.25 s.
  if (RunFrame(std::clamp(elapsed, 0.0, kLongestFrame))) return true;
  // No member is used after this call; keep it last, as the callback may end the window's life.
  if (whenDone) whenDone(doneUser);
  return false;
}
