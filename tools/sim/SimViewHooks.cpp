/*
 * Passes each fly tip on to the base class and queues its text until TakeFlyTips hands over the
 * list.
 */
#include "tools/sim/SimViewHooks.h"

#include <utility>

void SimViewHooks::ShowFlyTip(const std::string& text, float seconds) {
  UIViewHooks::ShowFlyTip(text, seconds);
  flyTips.push_back(text);
}

std::vector<std::string> SimViewHooks::TakeFlyTips() { return std::exchange(flyTips, {}); }
