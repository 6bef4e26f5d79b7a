#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/render/Affine2D.h"

struct DrawContext;

/// Base of the world renderers. The world is drawn in sortingOrder, then in creation order;
/// the interface canvas is drawn over it.
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  int sortingOrder = 0;

  uint64_t creationIndex() const { return creation; }
  /// Adds this renderer's commands; `worldToScreen` is the camera's map.
  virtual void Draw(const Affine2D& worldToScreen, DrawContext& context) = 0;
  /// Draws from now on after every renderer made before, as a renderer just made would.
  void OnReuse() override;

  // Registry bookkeeping of the RenderSystem.
  size_t registrySlot = 0;
  void SetCreationIndex(uint64_t index) { creation = index; }

 private:
  uint64_t creation = 0;
};
