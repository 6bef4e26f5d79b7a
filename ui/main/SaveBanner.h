#pragma once
#include "engine/core/Component.h"

class GameObject;

/// The main screen's banner "progress cannot be saved": shown once the store has not been able
/// to reach the disk for a second (a full or read-only disk, an unreadable store), and for as
/// long as that lasts; hidden the frame a save gets through. The second keeps it from flashing
/// for a write the browser is still finishing.
class SaveBanner : public Component {
 public:
  static constexpr double showAfterSeconds = 1;

  GameObject* banner = nullptr;  ///< switched on while saving fails

  void Update() override;

 private:
  double failingFor = 0;  ///< seconds of game time since saving last worked
};
