#pragma once
#include <functional>

/// Runs when the player has earned the reward of a rewarded video (or of the thank-you letter).
using RewardVideoCallBack = std::function<void()>;
