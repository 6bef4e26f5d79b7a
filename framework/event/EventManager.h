#pragma once
#include <any>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/Singleton.h"
#include "framework/event/Event.h"
#include "framework/event/EventHandler.h"

namespace KVEvent {

/// The app's publish/subscribe bus, keyed by event type ("language_change"). Created on first
/// use when the scene has none. Main thread only.
class EventManager : public Singleton<EventManager> {
 public:
  using EventHandler = KVEvent::EventHandler;

  /// Appends `handler` to the handlers of `type`; registering it twice makes it run twice.
  void Register(const std::string& type, EventHandler handler);
  /// Removes the last registration of an equal handler; the type keeps its (maybe empty) entry.
  void UnRegister(const std::string& type, const EventHandler& handler);
  /// Calls every handler of `type` in registration order before returning. Registrations and
  /// removals made by a handler take effect from the next push.
  void PushEvent(const std::string& type, std::any obj = {}, std::vector<std::any> args = {});

  bool Init() { return true; }
  /// Removes every entry.
  void Release() { m_dicHandlerDic.clear(); }

 private:
  using HandlerList = std::vector<EventHandler>;

  // An entry's list is replaced on every edit, never changed in place, so a push in progress
  // keeps calling the list it started with.
  std::unordered_map<std::string, std::shared_ptr<const HandlerList>> m_dicHandlerDic;
};

}  // namespace KVEvent
