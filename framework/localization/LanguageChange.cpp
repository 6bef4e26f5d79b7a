/*
 * Registers and removes handlers under one event name on the shared bus, so callers need not know
 * the name.
 */
#include "framework/localization/LanguageChange.h"

#include <string>

#include "framework/event/EventManager.h"
#include "framework/localization/Localization.h"

namespace LanguageChange {

void Watch(const KVEvent::EventHandler& handler) {
  KVEvent::EventManager::Instance().Register(std::string(Localization::languageChangeEvent), handler);
}

void Unwatch(const KVEvent::EventHandler& handler) {
  // Tested before Instance() is called, so teardown does not depend on whether the bus or the
  // handler's owner goes first.
  if (!KVEvent::EventManager::HasInstance()) return;
  KVEvent::EventManager::Instance().UnRegister(std::string(Localization::languageChangeEvent), handler);
}

}  // namespace LanguageChange
