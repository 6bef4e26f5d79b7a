#pragma once

class GameObject;
class Scene;
class UIManager;

/// The built root of the interface.
struct UIRoot {
  UIManager& manager;
  GameObject& panelLayer;  ///< where the game's panels go: under the shared dialogs and tips
};

/// Builds the root interface canvas "UIRootCanvas" in `scene`: the canvas with its scaler at
/// the 1080 × 1920 reference and the screen-fitting match, the UIManager with its fly-tip
/// template, message box and loading panel, and an empty layer for the game's panels. Built
/// inactive and activated at the end, so every component wakes configured; UIManager is its
/// singleton instance from then on. Also makes the art's nine-slice borders known.
UIRoot BuildUIRoot(Scene& scene);
