#pragma once
#include <string>
#include <vector>

/// The user's preferred locales as SDL reports them, most preferred first: "zh_TW" for a
/// language with a region, "en" for one without. Empty when SDL knows none. Needs no open
/// window; what it returns feeds Platform::preferredLocales.
std::vector<std::string> SdlPreferredLocales();
