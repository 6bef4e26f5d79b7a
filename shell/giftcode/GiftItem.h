#pragma once
#include <optional>
#include <string>

/// One item granted by a redeemed gift code: its display name ("金币" for gold) and amount.
struct GiftItem {
  std::string name;
  /// The amount when the answer gave a whole number of 0 or more below 2^53: an integer, a number
  /// without a fraction (100.0) or a text of decimal digits ("100"). None for anything else.
  std::optional<double> number;
  std::string numberText;  ///< the amount as the answer wrote it, for log lines; empty when absent
};
