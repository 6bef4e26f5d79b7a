#pragma once
#include <cstdint>

#include "engine/core/Math.h"
#include "game/board/PropEffect.h"
#include "game/core/GameEnums.h"

class Prop;

/// What a beam needs of the prop it is carried to: who it is, what it does and where it
/// stands. Taken at contact and refreshed from the live prop when the beam arrives, so a prop
/// merged away during the short move still acts with the values it had.
struct PropHit {
  uint64_t serial = 0;  ///< the prop's serial number (Prop::serial)
  PropType type = PropType::Add;
  bool knownType = false;  ///< false for a prop without a row or of an unknown type
  int level = 1;
  PropEffectValues values;
  Vector3 position;

  static PropHit Of(const Prop& prop);
};
