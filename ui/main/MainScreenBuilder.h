#pragma once

class BMMainPanel;
class BMRedPointCtrl;
class GameObject;

/// The built main screen.
struct MainScreen {
  BMMainPanel& panel;
  BMRedPointCtrl& redPoints;
  GameObject& botsStrip;  ///< the area under the top bar where the running bots' indicators go
};

/// Builds the main screen over the board, covering `parent`, for the 1080 × 1920 reference: a
/// top bar with the gold, the level, the handbook and settings buttons and the bots' strip; a
/// bottom bar with the upgrade and mission buttons, the buy-new-prop button, the bots and
/// level buttons. Each button's object is named after its field. The alert dots sit on the
/// mission, level, bots and upgrade buttons and start off. The screen is shown from the start.
MainScreen BuildMainScreen(GameObject& parent);
