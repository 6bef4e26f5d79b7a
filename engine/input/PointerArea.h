#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

/// Makes a world object reachable by the pointer: a rectangle of `size` around the object's
/// position plus `offset`, in its local units (it turns and scales with the object). Pointer
/// handlers on the object or its parents then hear presses, drags and clicks on it. When areas
/// overlap, the higher sortingOrder wins, then the one made later.
class PointerArea final : public Component {
 public:
  PointerArea();
  ~PointerArea() override;

  Vector2 size{1, 1};
  Vector2 offset;
  int sortingOrder = 0;

  bool ContainsWorldPoint(Vector2 world) const;
  uint64_t creationIndex() const { return creation; }
  void SetCreationIndex(uint64_t index) { creation = index; }

 private:
  uint64_t creation = 0;
};
