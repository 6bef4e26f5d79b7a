#pragma once
#include <any>

#include "framework/event/Event.h"

namespace KVEvent {

/// A listener of the event bus: a member function bound to its object, or a free function.
/// Two handlers are equal when they call the same function on the same object, which is what
/// lets a listener unregister the handler it registered. The bus holds a plain link to the
/// object: a listener unregisters before it is destroyed (typically in OnDisable).
class EventHandler {
 public:
  using Signature = void(const std::any& sender, const Event& e);

  template <auto Method, class T>
  static EventHandler Bind(T& target) {
    return EventHandler(&target, &CallMember<Method, T>);
  }

  template <Signature* Function>
  static EventHandler Bind() {
    return EventHandler(nullptr, &CallFree<Function>);
  }

  void operator()(const std::any& sender, const Event& e) const { thunk(target, sender, e); }
  bool operator==(const EventHandler& other) const = default;

 private:
  using Thunk = void (*)(void* target, const std::any& sender, const Event& e);

  EventHandler(void* boundTarget, Thunk call) : target(boundTarget), thunk(call) {}

  template <auto Method, class T>
  static void CallMember(void* target, const std::any& sender, const Event& e) {
    (static_cast<T*>(target)->*Method)(sender, e);
  }

  template <Signature* Function>
  static void CallFree(void*, const std::any& sender, const Event& e) {
    Function(sender, e);
  }

  void* target;  // none for a free function
  Thunk thunk;   // one per bound function, so it also names the function
};

}  // namespace KVEvent
