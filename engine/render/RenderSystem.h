#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/render/Affine2D.h"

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
  /// Adds the world with `worldToTarget` mapping world units to the target's pixels: what
  /// one camera sees, drawn into a picture of its own size.
  void AppendView(DrawList& list, const Affine2D& worldToTarget);

 private:
  // What ordering needs of a renderer, copied out so that ordering thousands of beams does not
  // chase a pointer per comparison. A removed renderer leaves a hole (no renderer).
  struct SortEntry {
    int order;
    uint64_t creation;
    Renderer* renderer;
  };
  static bool DrawsBefore(const SortEntry& a, const SortEntry& b);
  bool RefreshOrders();
  void Reorder(bool ordersChanged);
  void Compact();
  void Renumber();
  void PrefetchAhead(size_t i) const;

  // The renderers in drawing order up to `sortedCount`; those added since follow in creation
  // order. Kept between frames, so a frame in which nothing changed order sorts nothing and
  // one that added a few beams merges them in. Holes are dropped when drawing, and while
  // nothing draws once they make up half of the list.
  std::vector<SortEntry> drawOrder;
  std::vector<SortEntry> merged;  // reused by each merge
  size_t sortedCount = 0;
  size_t holes = 0;
  std::vector<Camera*> cameras;
  uint64_t nextCreation = 0;
};
