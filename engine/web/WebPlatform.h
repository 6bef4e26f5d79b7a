#pragma once
#include <string>
#include <vector>

#include "engine/platform/UrlOpener.h"

/// Opens addresses in a new browser tab.
class WebUrlOpener final : public UrlOpener {
 public:
  bool Open(const std::string& url) override;
};

/// The browser's preferred languages, most wanted first ("zh-CN" given as "zh_CN").
std::vector<std::string> BrowserPreferredLocales();
