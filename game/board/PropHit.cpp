/*
 * Copies a prop's current state field by field, so the snapshot stays readable after the prop is
 * gone.
 */
#include "game/board/PropHit.h"

#include "engine/core/GameObject.h"
#include "game/board/Prop.h"

PropHit PropHit::Of(const Prop& prop) {
  PropHit hit;
  hit.serial = prop.serial;
  hit.type = prop.Type();
  hit.knownType = prop.HasKnownType();
  hit.level = prop.level;
  hit.values = prop.Values();
  hit.position = prop.transform().position();
  return hit;
}
