#pragma once

class Engine;

/// What the page (index.html) asks of the game it runs: to stop now, saving, when another tab
/// takes over or an update restarts the page; whether the player is between panels, a calm
/// moment for a notice; and the language the game shows. Registered with the page for as long
/// as it lives; the engine must outlive it.
class PageHooks {
 public:
  explicit PageHooks(Engine& engine);
  ~PageHooks();
  PageHooks(const PageHooks&) = delete;
  PageHooks& operator=(const PageHooks&) = delete;

  void Stop();
  bool IsCalm() const;
  /// 0 Chinese, 1 Traditional Chinese, 2 English.
  int Language() const;

 private:
  Engine& engine;
};
