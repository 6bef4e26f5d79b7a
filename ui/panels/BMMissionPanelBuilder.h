#pragma once

class BMMissionPanel;
class GameObject;

/// Builds the mission pop-up "BMMissionPanel" under `panelLayer`, hidden, with its row template;
/// laid out for the 1080 × 1920 canvas with room for the seven mission types.
BMMissionPanel& BuildMissionPanel(GameObject& panelLayer);
