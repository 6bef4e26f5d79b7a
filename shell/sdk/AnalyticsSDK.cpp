/*
 * Records the key and channel analytics runs with. The overload without arguments collects both
 * and hands them to the other, which holds the editor check.
 */
#include "shell/sdk/AnalyticsSDK.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "shell/bootstrap/Main.h"
#include "shell/sdk/SDKManagerV2.h"

void AnalyticsSDK::StartAnalytics() {
  const SDKDataV2* data = SDKManagerV2::Instance().SdkData();
  StartAnalytics(data ? data->umAndroidKey : "", std::string(ToName(Main::Instance().channelType)));
}

void AnalyticsSDK::StartAnalytics(const std::string& key, const std::string& channel) {
  // In the editor the fields keep their values, so started stays false.
  if (Engine::Get().Subsystem<Platform>().isEditor) return;
  appKey = key;
  channelId = channel;
  started = true;
}
