#pragma once
#include <string>
#include <vector>

#include "shell/bootstrap/ShellEnums.h"

/// One entry of the promotion carousel.
struct AdsPanelData {
  ETipType tipType = ETipType::OPEN_URL;
  std::string appID;      ///< package name for the store link
  std::string url;        ///< page address
  std::string imagePath;  ///< "UI/Art/AdsImage/" + the picture's name
  EGameType gameType = EGameType::None;  ///< never set

  static AdsPanelData Make(ETipType type, const std::string& appID, const std::string& url,
                           const std::string& picture);
};

/// The carousel's two default entries: the TapTap page of the catalogue's promoted title, and
/// the studio's QQ group invitation page. The first is left out when that title has no entry.
std::vector<AdsPanelData> DefaultAdsPanelData();
