#pragma once

class BMBotsPanel;
class GameObject;

/// Builds the bots pop-up "BMBotsPanel" under `panelLayer`, hidden, with its row template, and
/// gives it `indicatorStrip` (placed by the scene, at least 134 × 150 canvas units per bot) as
/// the strip its indicators fill from the left, vertically centred. Laid out for the
/// 1080 × 1920 canvas with room for seven bots.
BMBotsPanel& BuildBotsPanel(GameObject& panelLayer, GameObject& indicatorStrip);
