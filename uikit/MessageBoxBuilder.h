#pragma once
#include "uikit/UISkin.h"

class GameObject;
class MessageBoxUI;
class Text;

/// The window of a message box, the same look wherever a box is shown: the text in the middle,
/// the answer button (green) and the cancel button (blue) beside it. The cancel button is
/// built whether the box uses it or not; a box without one switches it off.
struct MessageBoxWindow {
  GameObject& window;
  Text& content;
  UISkin::LabelledButton ok;
  UISkin::LabelledButton cancel;
};
/// The objects' names, which scenarios click and look up by (each box keeps its own).
struct MessageBoxNames {
  const char* window = "Window";
  const char* content = "Content";
  const char* ok = "OkBtn";
  const char* cancel = "CancelBtn";
};
MessageBoxWindow BuildMessageBoxWindow(GameObject& root, const MessageBoxNames& names = {});

/// The message box on a new object covering `parent`: a dimmed backdrop that blocks the
/// screen below, the window above with a close button. Hidden until shown.
MessageBoxUI& BuildMessageBox(GameObject& parent);
