#pragma once
#include <string>

#include "engine/core/Component.h"

/// The rewarded-video placement of the TopOn adapter. No ad network is linked: never ready.
class TopOnRewardVideo : public Component {
 public:
  std::string placementId;
  std::string scenarioId;

  bool IsReady() const { return false; }
  void Load() {}
  void Show() {}
};
