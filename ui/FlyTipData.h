#pragma once
#include <string>
#include <utility>

/// One floating message waiting to be shown: its text and how long it stays, in seconds.
struct FlyTipData {
  std::string tip;
  float duration = 0;

  FlyTipData(std::string tip, float duration) : tip(std::move(tip)), duration(duration) {}
};
