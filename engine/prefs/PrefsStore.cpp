#include "engine/prefs/PrefsStore.h"

#include <cstdlib>

std::filesystem::path PrefsStore::DefaultFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
  if (dataHome && std::filesystem::path(dataHome).is_absolute()) return std::filesystem::path(dataHome) / "beamora";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".local" / "share" / "beamora";
  return "beamora";
}
