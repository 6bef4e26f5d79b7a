#pragma once
#include <cstddef>
#include <functional>
#include <type_traits>
#include <utility>

/// Runs when the player has earned the reward of a rewarded video (or of the thank-you letter).
/// A type of its own, so a reward is never taken for a panel's hide callback.
class RewardVideoCallBack {
 public:
  RewardVideoCallBack() = default;
  RewardVideoCallBack(std::nullptr_t) {}
  template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, RewardVideoCallBack> &&
                                              std::is_invocable_v<std::decay_t<F>&>>>
  RewardVideoCallBack(F f) : call(std::move(f)) {}

  /// Runs the callback; nothing for an empty one.
  void operator()() const {
    if (call) call();
  }
  explicit operator bool() const { return static_cast<bool>(call); }

 private:
  std::function<void()> call;
};
