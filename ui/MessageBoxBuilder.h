#pragma once

class GameObject;
class MessageBoxUI;

/// The message box on a new object covering `parent`: a dimmed backdrop that blocks the
/// screen below, a window with the text, OK ("确定") and cancel ("取消") buttons and a close
/// button. Hidden until shown.
MessageBoxUI& BuildMessageBox(GameObject& parent);
