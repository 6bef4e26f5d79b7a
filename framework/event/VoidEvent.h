#pragma once
#include <functional>
#include <utility>
#include <vector>

/// A parameterless event whose listeners the scene binds, such as what a widget does when it
/// fires. Main thread only.
class VoidEvent {
 public:
  using Listener = std::function<void()>;

  /// Adds a listener; the returned id removes it again.
  int AddListener(Listener listener);
  void RemoveListener(int id);
  void RemoveAllListeners() { listeners.clear(); }
  /// Runs the listeners bound when the call began, in the order they were added.
  void Invoke() const;
  int listenerCount() const { return static_cast<int>(listeners.size()); }

 private:
  std::vector<std::pair<int, Listener>> listeners;
  int nextId = 1;
};
