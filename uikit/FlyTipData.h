#pragma once
#include <string>
#include <utility>

#include "engine/ui/TextMarkup.h"

class Component;

/// One floating message waiting to be shown: its text, how long it stays (seconds), how its
/// text is read and the screen it answers (a panel; none for the canvas), which it leaves with.
struct FlyTipData {
  std::string tip;
  float duration = 0;
  TextMarkup markup = TextMarkup::Rich;
  const Component* screen = nullptr;  ///< link

  FlyTipData(std::string tip, float duration, TextMarkup markup, const Component* screen = nullptr)
      : tip(std::move(tip)), duration(duration), markup(markup), screen(screen) {}
};
