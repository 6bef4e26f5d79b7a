#pragma once
#include <string>
#include <unordered_map>
#include <variant>

/// One stored value.
using PrefsValue = std::variant<int, float, std::string>;
/// Values by key, in no order: a batch of changes, or a whole store's values.
using PrefsChanges = std::unordered_map<std::string, PrefsValue>;
