#pragma once

class GameObject;

namespace Util {

/// Draws the object's own image and text in greys (`changeGrey`) or in their colours again: the
/// disabled look of a control that stays on screen.
void SetGrey(GameObject* go, bool changeGrey);
/// The same for every image and text of the object and of all objects below it, inactive ones
/// included. Nothing for no object.
void SetGreyWithChildren(GameObject* go, bool changeGrey);

}  // namespace Util
