#pragma once

class BMHandBookPanel;
class GameObject;

/// Builds the handbook pop-up "BMHandBookPanel" under `panelLayer`, hidden, with its entry
/// template; laid out for the 1080 × 1920 canvas with room for the five prop types.
BMHandBookPanel& BuildHandBookPanel(GameObject& panelLayer);
