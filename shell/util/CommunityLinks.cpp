/*
 * Turns requests for a store or community page into one call that opens a web address on the
 * platform. The addresses are read from the current settings at each call, so replaced settings
 * apply from the next request on.
 */
#include "shell/util/CommunityLinks.h"

#include "engine/core/Engine.h"
#include "engine/http/FormEncoding.h"
#include "engine/platform/Platform.h"
#include "shell/bootstrap/Main.h"
#include "shell/settings/BuildSettings.h"

namespace {

void Open(const std::string& url) { Engine::Get().Subsystem<Platform>().OpenURL(url); }

}  // namespace

namespace Util {

void OpenOnMarket(const std::string& bundleId) {
  // Encoded, so an id from a catalogue can neither end the query nor add to it.
  Open(BuildSettings::Current().marketUrl + "/details?id=" + FormEncoding::Encode(bundleId));
}

void JionQQ() { Open(BuildSettings::Current().qqGroupUrl); }

void FollowBB() { Open(BuildSettings::Current().bilibiliUrl); }

void FollowXiaoHongShu() { Open(BuildSettings::Current().xiaohongshuUrl); }

void MoreGame() {
  const BuildSettings& settings = BuildSettings::Current();
  // Goes by the channel that Main holds, not by the configured one in the settings, since Android
  // builds detect theirs.
  switch (Main::Instance().channelType) {
    case EChannelType::HYKB: return Open(settings.hykbDeveloperUrl);
    case EChannelType::GooglePlay: return Open(settings.googlePlayDeveloperUrl);
    // The one channel without an address of its own here: Main opens the store page.
    case EChannelType::Game4399: return Main::Instance().OpenCurGameOnMarket(false);
    default: return Open(settings.tapTapDeveloperUrl);
  }
}

}  // namespace Util
