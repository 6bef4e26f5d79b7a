#pragma once
#include <functional>

#include "engine/core/Component.h"

/// Lays the game out again when the screen turns: the main screen, the board and the panels
/// are laid out once for a tall or a wide screen, so a phone turned sideways (or a window
/// dragged wider than tall) would keep a layout made for the other shape. Once the screen has
/// kept the other shape for a moment, the progress is saved and the game scene built anew.
class OrientationWatch : public Component {
 public:
  static constexpr float kSettleSeconds = 0.4f;  ///< how long the new shape must hold

  bool builtWide = false;          ///< the shape the scene was laid out for
  std::function<void()> rebuild;   ///< builds the game scene again on the stored progress

  void Update() override;

 private:
  float turnedFor = 0;  // seconds the screen has had the other shape
};
