#pragma once
#include <string>

#include "app/DriverCommands.h"

/// Clicks the first active button, in scene and creation order (the persistent scene first),
/// whose object path ends with `name` at a name boundary ("Buy" and "Panel/Buy" both match
/// "Root/Panel/Buy"). The click takes the pointer's path through the event system: press,
/// release and click. Fails when no such button exists, it is not interactable, or it did not
/// take the click.
CommandError ClickButton(DriverTarget& target, const std::string& name);
