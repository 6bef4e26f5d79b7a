/*
 * Buffers fly-tip texts in call order until a take empties the list.
 */
#include "app/RecordingGameHooks.h"

#include <utility>

void RecordingGameHooks::ShowFlyTip(const std::string& text, float /*seconds*/) { flyTips.push_back(text); }

std::vector<std::string> RecordingGameHooks::TakeFlyTips() { return std::exchange(flyTips, {}); }
