/*
 * Sets up one board edge: the layer decides which beams it pays, and one size drives sprite and
 * collider so that they match; either link may be absent.
 */
#include "game/board/BoardBoundary.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/UConst.h"

void BoardBoundary::InitSize(Vector2 size, bool isBottom) {
  gameObject().layer = PhysicsLayers::LayerFromName(isBottom ? UConst::Layer_Boundary1 : UConst::Layer_Boundary2);
  if (spriteR) {
    spriteR->drawMode = SpriteDrawMode::Sliced;
    spriteR->size = size;
  }
  if (bc2d) bc2d->SetSize(size);
}
