/*
 * Fills the adapter's ids from the SDK data that the manager holds, and writes debug lines stamped
 * with the local time.
 */
#include "shell/sdk/TapAdn.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "shell/sdk/SDKManagerV2.h"
#include "shell/util/LocalTime.h"

void TapAdn::Awake() {
  SetInstance(this);
  // Records the thread that runs Awake; ids from other threads can be compared with it.
  mainThreadId = std::this_thread::get_id();
}

void TapAdn::InitId() {
  // SdkData() gives null when the asset is missing; the ids then keep the values they had.
  if (const SDKDataV2* data = SDKManagerV2::Instance().SdkData()) ApplyIds(*data);
}

void TapAdn::ApplyIds(const SDKDataV2& data) {
  clientId = data.tapClientId;
  mediaId = data.tapAdnMediaId;
  mediaName = data.appName;
  mediaKey = data.tapAdnMediaKey;
  rewardId = data.tapAdnRewardId;
  interId = data.tapAdnInterId;
  splashId = data.tapAdnSplashId;
}

void TapAdn::ShowText(const std::string& content) {
  const std::tm now = LocalTime::Now();
  // The stamp, such as 09:05:07, takes eight characters plus the terminator.
  char stamp[16];
  std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d", now.tm_hour, now.tm_min, now.tm_sec);
  Log::Debug("[TapAdn] " + std::string(stamp) + " " + content);
}
