#pragma once
#include <string>
#include <vector>

#include "engine/platform/Clipboard.h"
#include "engine/platform/UrlOpener.h"

/// Opens addresses in a new browser tab.
class WebUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

/// The page's clipboard: SetText also places the text on the device's clipboard; GetText gives
/// what the game copied or what the player last pasted into the page (a page may not read the
/// device's clipboard without asking).
class WebClipboard final : public Clipboard {
 public:
  bool SetText(const std::string& text) override;
  std::string GetText() const override;
};

/// Sends the engine's log to the browser's console at the line's own level (console.debug,
/// info, warn, error), so that information does not read as a warning there.
void LogToBrowserConsole();

/// The browser's preferred languages, most wanted first ("zh-CN" given as "zh_CN").
std::vector<std::string> BrowserPreferredLocales();
