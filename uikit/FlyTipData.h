#pragma once
#include <string>
#include <utility>

#include "engine/ui/TextMarkup.h"

/// One floating message waiting to be shown: its text, how long it stays (seconds) and how its
/// text is read.
struct FlyTipData {
  std::string tip;
  float duration = 0;
  TextMarkup markup = TextMarkup::Rich;

  FlyTipData(std::string tip, float duration, TextMarkup markup)
      : tip(std::move(tip)), duration(duration), markup(markup) {}
};
