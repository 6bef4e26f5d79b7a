#pragma once

class GameObject;
class ThanksUI;
class UIManager;

/// Builds the shell's dialogs into the game's interface: the thank-you letter goes right above
/// the game's panel layer (below the message box and tips) and becomes UIManager.thanksUI.
ThanksUI& BuildShellPanels(UIManager& manager, GameObject& panelLayer);
