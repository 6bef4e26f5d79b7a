#include "engine/prefs/PrefsValues.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace {

// Floats compare by bits: -0 differs from 0, and a NaN equals the same NaN.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
  if (a.index() != b.index()) return false;
  if (const float* f = std::get_if<float>(&a)) {
    return std::bit_cast<uint32_t>(*f) == std::bit_cast<uint32_t>(std::get<float>(b));
  }
  return a == b;
}

}  // namespace

std::vector<PrefsKey> PrefsValues::Keys() const {
  std::vector<PrefsKey> keys;
  keys.reserve(values.size());
  // The variant's alternatives are in the order of PrefsKind.
  for (const auto& [key, value] : values) keys.push_back({key, static_cast<PrefsKind>(value.index())});
  std::sort(keys.begin(), keys.end(), [](const PrefsKey& a, const PrefsKey& b) { return a.name < b.name; });
  return keys;
}

const PrefsValue* PrefsValues::Find(const std::string& key) const {
  auto it = values.find(key);
  return it == values.end() ? nullptr : &it->second;
}

bool PrefsValues::Set(const std::string& key, PrefsValue value) {
  auto [it, inserted] = values.try_emplace(key, std::move(value));
  if (inserted) return true;
  // try_emplace leaves `value` untouched when the key exists.
  if (SameValue(it->second, value)) return false;
  it->second = std::move(value);
  return true;
}
