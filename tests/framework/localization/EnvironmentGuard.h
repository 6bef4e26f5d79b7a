#pragma once
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

/// Clears the variables that choose the device language and restores them afterwards, so a
/// test sees only what it sets.
class EnvironmentGuard {
 public:
  EnvironmentGuard() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "BEAMORA_LANGUAGE"}) {
      const char* value = std::getenv(name);
      saved[name] = value ? std::optional<std::string>(value) : std::nullopt;
      ::unsetenv(name);
    }
  }
  ~EnvironmentGuard() {
    for (const auto& [name, value] : saved) Set(name, value);
  }
  EnvironmentGuard(const EnvironmentGuard&) = delete;
  EnvironmentGuard& operator=(const EnvironmentGuard&) = delete;

  /// Sets `name` to `value`, or removes it for none.
  void Set(const std::string& name, const std::optional<std::string>& value) {
    if (value) ::setenv(name.c_str(), value->c_str(), 1);
    else ::unsetenv(name.c_str());
  }

 private:
  std::map<std::string, std::optional<std::string>> saved;
};
