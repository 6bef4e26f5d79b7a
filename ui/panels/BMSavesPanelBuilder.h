#pragma once

class BMSavesPanel;
class GameObject;

/// Builds the saves pop-up "BMSavesPanel" under `panelLayer`, hidden: the code and file buttons,
/// the phone's QR code, and a list of six entries a page, laid out for the 1080 × 1920 canvas.
BMSavesPanel& BuildSavesPanel(GameObject& panelLayer);
