#pragma once

class GameObject;
class MessageBoxUI;

/// The message box on a new object covering `parent`: a dimmed backdrop that blocks the
/// screen below, a window with the text, OK and cancel buttons and a close
/// button. Hidden until shown.
MessageBoxUI& BuildMessageBox(GameObject& parent);
