#pragma once

class BMSettingPanel;
class GameObject;

/// Builds the settings pop-up "BMSettingPanel" under `panelLayer`, hidden: four switch rows
/// (sound effects, music, floating value texts, piano notes), the language, the notation and
/// reduced-motion rows, the saves button, the two legal links and the gift-code button, laid
/// out for the 1080 × 1920 canvas.
BMSettingPanel& BuildSettingPanel(GameObject& panelLayer);
