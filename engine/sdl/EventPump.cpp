/*
 * Drains SDL's event queue and passes the events on in the engine's terms. Handle sorts them and
 * leaves window and key events to methods of their own. Pointer positions are scaled to Screen
 * pixels with y pointing up, so the Screen's size must be current before they arrive. Minimising
 * and going to the background share SetPaused, which, like the loss of focus, first cancels the
 * pointers still held.
 */
#include "engine/sdl/EventPump.h"

#include <SDL.h>

#include <algorithm>
#include <optional>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"

namespace {

// A key without an entry is dropped as a key press, but the text it types still arrives through
// SDL_TEXTINPUT.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_BACKSPACE: return Key::Backspace;
    case SDLK_DELETE: return Key::Delete;
    case SDLK_LEFT: return Key::Left;
    case SDLK_RIGHT: return Key::Right;
    case SDLK_HOME: return Key::Home;
    case SDLK_END: return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return Key::Enter;
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_TAB: return Key::Tab;
    case SDLK_s: return Key::S;
    case SDLK_b: return Key::B;
    case SDLK_u: return Key::U;
    case SDLK_t: return Key::T;
    case SDLK_r: return Key::R;
    case SDLK_l: return Key::L;
    case SDLK_h: return Key::H;
    case SDLK_o: return Key::O;
    case SDLK_QUESTION:
    case SDLK_F1: return Key::Help;
    default: return std::nullopt;
  }
}

}  // namespace

EventPump::EventPump(Engine& engine, SDL_Window* window, SDL_Renderer* renderer)
    : engine(engine), window(window), renderer(renderer) {
  // Makes SDL agree with textInput's initial false; SetTextInput calls SDL only on a change, so a
  // mismatch would last.
  SDL_StopTextInput();
  RefreshScreenSize();
}

void EventPump::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void EventPump::RefreshScreenSize() {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer, &w, &h) != 0) return;
  Screen& screen = engine.Subsystem<Screen>();
  screen.SetSize(w, h);
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window, &windowW, &windowH);
  // A renderer 2560 pixels wide in a window 1280 wide gives 2. A window width of 0 keeps the
  // previous ratio.
  if (windowW > 0) screen.SetPixelsPerPoint(static_cast<float>(w) / static_cast<float>(windowW));
}

// Window points can be coarser than pixels and count y from the top. With a window of 800 x 600
// and a screen of 1600 x 1200, the point (100, 50) becomes (200, 1100).
Vector2 EventPump::FromWindowPoint(int x, int y) const {
  int windowW = 1, windowH = 1;
  SDL_GetWindowSize(window, &windowW, &windowH);
  const Screen& screen = engine.Subsystem<Screen>();
  const float sx = static_cast<float>(screen.width()) / static_cast<float>(std::max(windowW, 1));
  const float sy = static_cast<float>(screen.height()) / static_cast<float>(std::max(windowH, 1));
  return {static_cast<float>(x) * sx, static_cast<float>(screen.height()) - static_cast<float>(y) * sy};
}

// SDL gives finger positions as fractions counted from the top left: (0.5, 0.25) on a screen of
// 1000 x 800 becomes (500, 600).
Vector2 EventPump::FromTouch(float x, float y) const {
  const Screen& screen = engine.Subsystem<Screen>();
  return {x * static_cast<float>(screen.width()), (1 - y) * static_cast<float>(screen.height())};
}

void EventPump::Handle(const SDL_Event& event) {
  EventSystem& input = engine.Subsystem<EventSystem>();
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      engine.Quit();
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetPaused(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetPaused(false);
      break;
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL also makes mouse events out of touches; the finger cases below handle those, so taking
      // them here would press twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      mouseDown = event.type == SDL_MOUSEBUTTONDOWN;
      input.Inject(PointerEvent{mouseDown ? PointerAction::Down : PointerAction::Up, 0,
                                FromWindowPoint(event.button.x, event.button.y), false});
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.Inject(PointerEvent{PointerAction::Move, 0, FromWindowPoint(event.motion.x, event.motion.y), false});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int id = fingers.PointerOf(event.tfinger.fingerId);
      const PointerAction action = event.type == SDL_FINGERDOWN   ? PointerAction::Down
                                   : event.type == SDL_FINGERUP ? PointerAction::Up
                                                                : PointerAction::Move;
      input.Inject(PointerEvent{action, id, FromTouch(event.tfinger.x, event.tfinger.y), true});
      if (action == PointerAction::Up) fingers.Release(event.tfinger.fingerId);
      break;
    }
    case SDL_KEYDOWN:
      HandleKey(event);
      break;
    case SDL_TEXTINPUT:
      input.Inject(TextInputEvent{event.text.text, false, 0});
      break;
    case SDL_TEXTEDITING:
      // Here true marks text an input method is still composing, as opposed to the finished text
      // of the case above.
      input.Inject(TextInputEvent{event.edit.text, true, event.edit.start});
      break;
    default:
      break;
  }
}

void EventPump::HandleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      engine.Quit();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      isMinimized = true;
      SetPaused(true);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      // These events also come without a minimise before them; without this test they would end a
      // pause that began with the background.
      if (isMinimized) {
        isMinimized = false;
        SetPaused(false);
      }
      RefreshScreenSize();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      RefreshScreenSize();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      engine.Focus(true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      CancelPointers();
      engine.Focus(false);
      break;
    default:
      break;
  }
}

void EventPump::HandleKey(const SDL_Event& event) {
  const SDL_Keysym& pressed = event.key.keysym;
  // Most layouts give "?" as Shift and the slash key.
  const bool help = pressed.sym == SDLK_SLASH && (pressed.mod & KMOD_SHIFT);
  const std::optional<Key> key = help ? Key::Help : KeyOf(pressed.sym);
  // SDL repeats SDL_KEYDOWN while a key is held, and each repeat is passed on too.
  if (key) engine.Subsystem<EventSystem>().Inject(KeyEvent{*key, (pressed.mod & (KMOD_CTRL | KMOD_GUI)) != 0});
}

void EventPump::SetPaused(bool pause) {
  // One flag serves both causes: minimising and then going to the background pauses once, and the
  // first return from either resumes.
  if (pause == paused) return;
  paused = pause;
  if (pause) CancelPointers();
  engine.Subsystem<AudioSystem>().Backend().PauseAll(pause);
  engine.Pause(pause);
}

void EventPump::CancelPointers() {
  EventSystem& input = engine.Subsystem<EventSystem>();
  // Sent only while the button is held; clearing mouseDown below keeps a minimise followed by a
  // loss of focus from cancelling twice.
  if (mouseDown) input.Inject(PointerEvent{PointerAction::Cancel, 0, {}, false});
  fingers.CancelAll(input);
  mouseDown = false;
}

void EventPump::SetTextInput(bool wanted) {
  if (wanted == textInput) return;
  textInput = wanted;
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}
