#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/input/FingerPointers.h"

class Engine;
struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

/// Turns SDL's events into the engine's: mouse and fingers into one pointer stream, keys and
/// typed text for the event system; minimising and going to the background into Pause(true)
/// and coming back into Pause(false); focus changes into Focus; closing the window into Quit,
/// which saves; size changes into the Screen's size.
class EventPump {
 public:
  EventPump(Engine& engine, SDL_Window* window, SDL_Renderer* renderer);

  /// Handles every pending event.
  void Pump();
  /// Keeps SDL's text input (input method, on-screen keyboard) on while something wants it.
  void SetTextInput(bool wanted);
  bool minimized() const { return isMinimized; }
  /// Sets the Screen to the renderer's drawable size.
  void RefreshScreenSize();

 private:
  void Handle(const SDL_Event& event);
  void HandleWindowEvent(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void SetPaused(bool pause);
  void CancelPointers();
  Vector2 FromWindowPoint(int x, int y) const;
  Vector2 FromTouch(float x, float y) const;

  Engine& engine;
  SDL_Window* window;
  SDL_Renderer* renderer;
  FingerPointers fingers;  // by SDL finger id
  bool isMinimized = false;
  bool paused = false;
  bool textInput = false;
  bool mouseDown = false;
};
