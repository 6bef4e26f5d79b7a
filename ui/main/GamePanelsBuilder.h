#pragma once

class BMUIManager;
class GameObject;

/// What BuildGamePanels made.
struct GamePanels {
  BMUIManager& directory;
  GameObject& botsStrip;   ///< on the main screen, for the running bots' indicators
  GameObject& popupLayer;  ///< in front of the main screen: where every pop-up panel goes
};

/// Builds the game's interface in `panelLayer` (the interface root's layer for the game's
/// panels): the BMUIManager directory, registered as its singleton instance; the main screen
/// with its alert dots; a layer for the pop-ups in front of it, with the upgrade panel, the
/// level panel and its confirmation, all linked in the directory. The other pop-ups are built
/// into popupLayer and linked by the caller.
GamePanels BuildGamePanels(GameObject& panelLayer);
