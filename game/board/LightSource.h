#pragma once
#include "engine/core/Component.h"
#include "engine/core/Template.h"

class GameObject;

/// A light source on the bottom edge of the board. From its first frame on it launches one
/// beam (a child of the source) every launch interval, flashing its red point for 0.1 s.
class LightSource final : public Component {
 public:
  Template lightPrefab;           ///< the beam template
  GameObject* redPoint = nullptr;  ///< the launch flash (link)

  void Start() override;
  /// Launches one beam and schedules the next launch after the current interval.
  void LaunchLight();
  void HideRedPoint();
  /// Cancels the pending launch and flash and destroys the source with its beams.
  void DestroySource();
};
