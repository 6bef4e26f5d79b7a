#pragma once
#include <string>

#include "engine/core/Math.h"

class BasePanelV2;
class GameObject;
class Text;

/// The parts of a pop-up panel's frame that its own builder fills in.
struct PopupFrame {
  GameObject& window;   ///< the animated window (the panel's aniRoot)
  GameObject& content;  ///< the window's inner area below the title
  Text& title;
};

/// Gives a pop-up panel its frame, on the panel's object (made to cover its parent): the main
/// root with a dimmed backdrop that closes the panel when pressed (bgClose), the window of
/// `windowSize` that pops open (aniRoot) with a title plate and a close button (btnClose).
/// The main root starts hidden; the panel wires both close buttons itself.
PopupFrame BuildPopupFrame(BasePanelV2& panel, const std::string& titleKey, Vector2 windowSize);

/// The title plate on the top edge of `window`, showing the text under `titleKey`.
Text& BuildTitlePlate(GameObject& window, const std::string& titleKey);

/// The window that gives its inner area (PopupFrame::content) the size `contentSize`.
Vector2 PopupWindowSize(Vector2 contentSize);
