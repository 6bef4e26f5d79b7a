#pragma once
#include <functional>
#include <utility>
#include <vector>

/// A list of listeners called in the order they were added. Listeners added or removed while
/// the event runs take effect from its next run. Assigning a fresh UIEvent drops all listeners.
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;
  using ListenerId = int;

  ListenerId AddListener(Listener listener) {
    listeners.emplace_back(++lastId, std::move(listener));
    return lastId;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners, [id](const auto& entry) { return entry.first == id; });
  }
  void RemoveAllListeners() { listeners.clear(); }
  size_t listenerCount() const { return listeners.size(); }

  void Invoke(Args... args) const {
    const auto snapshot = listeners;
    for (const auto& entry : snapshot) {
      if (entry.second) entry.second(args...);
    }
  }

 private:
  std::vector<std::pair<ListenerId, Listener>> listeners;
  ListenerId lastId = 0;
};
