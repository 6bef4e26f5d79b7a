/*
 * Keeps each event type's handlers as a snapshot: an edit copies the list and swaps the copy in,
 * while a push runs the snapshot it holds.
 */
#include "framework/event/EventManager.h"

#include <algorithm>

namespace KVEvent {

void EventManager::Register(const std::string& type, EventHandler handler) {
  auto& entry = m_dicHandlerDic[type];
  auto edited = entry ? std::make_shared<HandlerList>(*entry) : std::make_shared<HandlerList>();
  edited->push_back(handler);
  entry = std::move(edited);
}

void EventManager::UnRegister(const std::string& type, const EventHandler& handler) {
  auto it = m_dicHandlerDic.find(type);
  if (it == m_dicHandlerDic.end() || !it->second) return;
  const HandlerList& current = *it->second;
  auto last = std::find(current.rbegin(), current.rend(), handler);
  if (last == current.rend()) return;
  auto edited = std::make_shared<HandlerList>(current);
  // Turns the reverse position into a forward one: removing A from [A, B, A] gives a distance of 3
  // to rend, so index 2 goes.
  edited->erase(edited->begin() + (std::distance(last, current.rend()) - 1));
  it->second = std::move(edited);
}

void EventManager::PushEvent(const std::string& type, std::any obj, std::vector<std::any> args) {
  auto it = m_dicHandlerDic.find(type);
  if (it == m_dicHandlerDic.end() || !it->second || it->second->empty()) return;
  // This shared pointer keeps the list alive if a handler edits the type or clears the bus.
  const std::shared_ptr<const HandlerList> handlers = it->second;
  const Event e{type, std::move(obj), MEventArgs{std::move(args)}};
  for (const EventHandler& handler : *handlers) handler(e.obj, e);
}

}  // namespace KVEvent
