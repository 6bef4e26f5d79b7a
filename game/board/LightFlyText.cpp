/*
 * Puts the given string into the linked text mesh, if any.
 */
#include "game/board/LightFlyText.h"

#include "engine/render/TextMesh.h"

void LightFlyText::ShowFlyText(const std::string& str) {
  if (textMesh) textMesh->text = str;
}
