#pragma once
#include <string>

#include "engine/core/Math.h"

/// What a pointer did. Mouse and touch arrive as one stream; Cancel ends a gesture without a click
/// (a touch the system took away, focus lost).
enum class PointerAction { Down, Move, Up, Cancel };

/// One raw pointer event from the backend or the driver. Positions are screen pixels from the
/// lower-left corner.
struct PointerEvent {
  PointerAction action = PointerAction::Down;
  int pointerId = 0;  ///< 0 for the mouse, 1 and up for fingers
  Vector2 position;
  bool touch = false;  ///< touches hover nothing once they lift
};

/// Keys the interface reacts to; others are not reported. The letters are the desktop's keys
/// for the main buttons; Help is "?" (or F1).
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Back, Tab, S, B, U, T, R, L, H, O, Help };

struct KeyEvent {
  Key key = Key::Enter;
  bool ctrl = false;  ///< Ctrl (or the Mac's Command) held with it
};

/// Text typed or being composed by an input method. Committed text is final; composition is
/// the input method's preview, replaced by the next composition or the commit.
struct TextInputEvent {
  std::string text;
  bool composing = false;
  int cursor = 0;  ///< composition caret, in characters
};
