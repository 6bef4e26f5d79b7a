#pragma once
#include "framework/event/EventHandler.h"

/// Joining and leaving the event bus's "language_change", pushed after the player picks a
/// language, for whatever shows texts.
namespace LanguageChange {

void Watch(const KVEvent::EventHandler& handler);
/// Leaves quietly when the bus is already gone (while a scene is torn down).
void Unwatch(const KVEvent::EventHandler& handler);

}  // namespace LanguageChange
