#pragma once

class BMBotsPanel;
class GameObject;

/// Builds the bots pop-up "BMBotsPanel" under `panelLayer`, hidden, with its row template, and
/// gives it `indicatorStrip` (placed by the scene; 134 canvas units wide per running bot, 140
/// high) for the indicators: the running bots' sit side by side from its left edge, vertically
/// centred. Laid out for the 1080 × 1920 canvas with room for seven bots.
BMBotsPanel& BuildBotsPanel(GameObject& panelLayer, GameObject& indicatorStrip);
