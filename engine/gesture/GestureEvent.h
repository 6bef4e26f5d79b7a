#pragma once
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

/// A list of listeners of one gesture event. Add returns a ticket that Remove takes back. A
/// listener added while the event is raised is first called at the next raise; one removed
/// while it is raised is not called any more.
template <class... Args>
class GestureEvent {
 public:
  using Listener = std::function<void(Args...)>;

  int Add(Listener listener) {
    listeners.push_back({++lastTicket, std::move(listener)});
    return lastTicket;
  }

  void Remove(int ticket) {
    std::erase_if(listeners, [ticket](const Entry& e) { return e.ticket == ticket; });
  }

  void Raise(Args... args) const {
    std::vector<int> tickets;
    tickets.reserve(listeners.size());
    for (const Entry& e : listeners) tickets.push_back(e.ticket);
    for (int ticket : tickets) {
      auto it = std::find_if(listeners.begin(), listeners.end(),
                             [ticket](const Entry& e) { return e.ticket == ticket; });
      if (it == listeners.end()) continue;
      Listener call = it->listener;  // the listener may remove itself while it runs
      call(args...);
    }
  }

 private:
  struct Entry {
    int ticket;
    Listener listener;
  };
  std::vector<Entry> listeners;
  int lastTicket = 0;
};
