#pragma once
// For the report sources only: it brings in the JSON library.
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

/// Game seconds as a JSON number: whole seconds as integers (the first level is reached at 0,
/// not 0.0), others as they are.
inline nlohmann::ordered_json JsonSeconds(double seconds) {
  const double whole = std::round(seconds);
  if (whole == seconds && std::abs(whole) < 9e15) return static_cast<int64_t>(whole);
  return seconds;
}
