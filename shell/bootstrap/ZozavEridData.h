#pragma once
#include <string>

#include "shell/bootstrap/ShellEnums.h"

/// One catalogue entry: a title of the studio with its names, store pages and icon.
struct ZozavEridData {
  EGameType gameType = EGameType::None;
  std::string name;         ///< Chinese name
  std::string introduce;    ///< Chinese one-line introduction
  std::string nameEn;
  std::string introduceEn;
  std::string appleId;      ///< numeric App Store id, as text
  std::string androidUrl;   ///< Google Play page
  std::string android_TAP_URL;
  std::string android_3839_URL;  ///< HYKB page
  std::string android_COOL_URL;
  std::string android_4399_URL;
  std::string iconName;
  std::string imagePath;    ///< always empty
  std::string packageName;  ///< Android package name

  /// The Chinese name when the current language gets Chinese texts, else the English one.
  std::string GameName() const;
  std::string GameIntroduce() const;
};
