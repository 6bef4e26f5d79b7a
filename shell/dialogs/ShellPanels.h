#pragma once

class GameObject;
class GiftCodeManager;
class GiftCodeUI;
class PrivacyUI;
class ThanksUI;
class UIManager;

/// The shell's dialogs in the game's interface.
struct ShellPanels {
  ThanksUI& thanks;
  GiftCodeUI& giftCode;
  PrivacyUI& privacy;
  GiftCodeManager& giftCodeManager;
};

/// Builds the shell's dialogs into the game's interface, right above the game's panel layer
/// (below the message box, the loading panel and the tips), in this order: the thank-you
/// letter (UIManager.thanksUI), the gift-code panel and the privacy consent panel (linked to
/// the SDK manager when it runs). The gift-code manager the panel sends codes through goes into
/// the same scene.
ShellPanels BuildShellPanels(UIManager& manager, GameObject& panelLayer);
