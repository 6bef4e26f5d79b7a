#pragma once
#include <string>

#include "app/DriverCommands.h"

/// Clicks the first active button, in scene and creation order (the persistent scene first),
/// whose object path ends with `name` at a name boundary ("Buy" and "Panel/Buy" both match
/// "Root/Panel/Buy"); without such a button, the first such text field, which the click
/// focuses. The click takes the pointer's path through the event system: press, release and
/// click. Fails when nothing matches, it is not interactable, or it did not take the click
/// (a button) or the focus (a text field).
CommandError ClickByName(DriverTarget& target, const std::string& name);

/// Types `text` into the focused text field through the text-input event the window delivers
/// for typed text, and runs the frame that handles it. Fails when no text field has focus.
CommandError TypeText(DriverTarget& target, const std::string& text);
