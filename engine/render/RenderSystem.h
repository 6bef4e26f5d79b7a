#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"

class Camera;
class Renderer;
struct DrawList;

/// Keeps the world renderers and cameras and turns them into draw commands, in sortingOrder
/// and then creation order. Components register themselves when they are made.
class RenderSystem : public EngineSubsystem {
 public:
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);

  /// The first active and enabled camera in creation order, or none.
  Camera* MainCamera() const;
  /// Adds the world as seen by the main camera (nothing without one).
  void AppendWorld(DrawList& list);

 private:
  std::vector<Renderer*> renderers;
  std::vector<Camera*> cameras;
  // What sorting needs of a renderer, copied out so that sorting thousands of beams does not
  // chase a pointer per comparison.
  struct SortEntry {
    int order;
    uint64_t creation;
    Renderer* renderer;
  };
  std::vector<SortEntry> visible;  // reused each frame
  uint64_t nextCreation = 0;
};
