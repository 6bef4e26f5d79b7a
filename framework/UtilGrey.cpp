/*
 * Sets the grey flag on the Image and Text of one object or, by recursion, of its whole subtree.
 */
#include "framework/UtilGrey.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Util {

void SetGrey(GameObject* go, bool changeGrey) {
  if (!go) return;
  if (Image* image = go->GetComponent<Image>()) image->grey = changeGrey;
  if (Text* text = go->GetComponent<Text>()) text->grey = changeGrey;
}

void SetGreyWithChildren(GameObject* go, bool changeGrey) {
  if (!go) return;
  SetGrey(go, changeGrey);
  // No earlier state is kept: passing false also clears a child that was greyed on its own.
  for (Transform* child : go->transform().children()) SetGreyWithChildren(&child->gameObject(), changeGrey);
}

}  // namespace Util
