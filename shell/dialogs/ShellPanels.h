#pragma once

class GameObject;
class GiftCodeManager;
class GiftCodeUI;
class PrivacyUI;
class ShellSettingLinks;
class ThanksUI;
class UIManager;

/// The shell's dialogs in the game's interface.
struct ShellPanels {
  ThanksUI& thanks;
  GiftCodeUI& giftCode;
  PrivacyUI& privacy;
  GiftCodeManager& giftCodeManager;
  ShellSettingLinks& settingLinks;  ///< what the settings panel opens, for the scene to wire
};

/// Builds the shell's dialogs into the game's interface, right above the game's panel layer
/// (below the message box, the loading panel and the tips), in this order: the thank-you
/// letter (UIManager.thanksUI), the gift-code panel and the privacy consent panel (linked to
/// the SDK manager when it runs). The gift-code manager the panel sends codes through and the
/// settings panel's links, which reach the gift-code panel, go into the same scene.
ShellPanels BuildShellPanels(UIManager& manager, GameObject& panelLayer);
