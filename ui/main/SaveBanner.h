#pragma once
#include "engine/core/Component.h"

class GameObject;

/// The main screen's banner "progress cannot be saved": shown for as long as the store cannot
/// reach the disk (a full or read-only disk, an unreadable store), hidden again the frame a
/// save gets through.
class SaveBanner : public Component {
 public:
  GameObject* banner = nullptr;  ///< switched on while saving fails

  void Update() override;
};
