#pragma once
#include <string>

/// The store link and the studio's community pages; addresses come from the build settings.
namespace Util {

/// The Android market's details page of the package: market address + "/details?id=" + id.
void OpenOnMarket(const std::string& bundleId);
/// The studio's QQ group invitation page.
void JionQQ();
/// The studio's page on the Bilibili video site.
void FollowBB();
/// The studio's profile on Xiaohongshu.
void FollowXiaoHongShu();
/// The studio's list of games on the build's channel: HYKB and Google Play have their developer
/// pages, 4399 the current title's store page, every other channel the TapTap developer page.
void MoreGame();

}  // namespace Util
