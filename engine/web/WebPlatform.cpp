/*
 * Connects the engine's platform services to JavaScript functions of the page. Text goes out as C
 * strings, and text that comes back passes through TakeBrowserText. Where the browser may refuse,
 * a zero answer becomes a warning in the log and false for the caller.
 */
#include "engine/web/WebPlatform.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/platform/NetworkReachability.h"
#include "engine/web/BrowserCalls.h"

bool WebUrlOpener::Open(const std::string& url) {
  if (beamora_open_url(url.c_str()) != 0) return true;
  Log::Warning("the browser refused to open a new tab");
  return false;
}

bool WebClipboard::SetText(const std::string& text) {
  if (beamora_clipboard_set(text.c_str()) != 0) return true;
  Log::Warning("this browser gives no clipboard; the text is kept in the page only");
  return false;
}

std::string WebClipboard::GetText() const { return TakeBrowserText(beamora_clipboard_get()); }

std::vector<std::string> BrowserPreferredLocales() {
  std::vector<std::string> names;
  std::istringstream list(TakeBrowserText(beamora_preferred_locales()));
  // "zh-CN,en" gives "zh_CN" and "en"; an empty answer or a doubled comma adds no name.
  for (std::string name; std::getline(list, name, ',');) {
    std::replace(name.begin(), name.end(), '-', '_');
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

void LogToBrowserConsole() {
  Log::SetSink([](Log::Level level, std::string_view line) {
    // The view need not end in a zero byte, so it is copied into a string for the C call.
    beamora_console_log(static_cast<int>(level), std::string(line).c_str());
  });
}

// The browser does not show its network interfaces; its online state is what it knows.
NetworkReachability ProbeNetworkInterfaces() {
  // Mobile data also counts as a local network here.
  return beamora_is_online() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}
