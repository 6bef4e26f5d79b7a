#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class SpriteRenderer;
class BoxCollider2D;

/// One edge of the board: a thin sliced sprite and the trigger collider that beams touch.
/// The bottom edge pays only beams that already met something (layer "Boundary1"); the other
/// three pay every beam (layer "Boundary2").
class BoardBoundary final : public Component {
 public:
  SpriteRenderer* spriteR = nullptr;  ///< the visible edge (link)
  BoxCollider2D* bc2d = nullptr;      ///< the edge beams touch (link)

  /// Puts the edge on its layer and gives sprite and collider the size `size` (world units).
  void InitSize(Vector2 size, bool isBottom);
};
