#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"

class GameObject;
class GamePlayLight;

/// A light source on the bottom edge of the board. From its first frame on it launches one
/// beam (a child of the source) every launch interval, flashing its red point for 0.1 s.
///
/// Its beams come from a pool of its own: a paid-out beam is put away as an inactive child and
/// serves as a new one later, so that the thousands of beams a busy board launches and splits
/// a second are not built and destroyed each time. A beam taken from the pool is in every way
/// one just built from the template.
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

  /// A beam under this source, as Util::CreateItem builds it from lightPrefab (local position
  /// zero, scale 1, active), to be started with Init; none when the template has no beam.
  GamePlayLight* TakeBeam();
  /// Puts a paid-out beam away. It serves again from the next frame on: events of the step
  /// that paid it out may still name it in this one.
  void ReturnBeam(GamePlayLight& beam);

 private:
  void ReadyReturnedBeams();

  std::vector<GamePlayLight*> idleBeams;      // ready to serve again
  std::vector<GamePlayLight*> returnedBeams;  // put away in frame returnedFrame
  uint64_t returnedFrame = 0;
};
