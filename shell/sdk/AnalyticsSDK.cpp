#include "shell/sdk/AnalyticsSDK.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "shell/bootstrap/Main.h"
#include "shell/sdk/SDKManagerV2.h"

void AnalyticsSDK::StartAnalytics() {
  if (Engine::Get().Subsystem<Platform>().isEditor) return;
  const SDKDataV2* data = SDKManagerV2::Instance().SdkData();
  appKey = data ? data->umAndroidKey : "";
  channelId = std::string(ToName(Main::Instance().channelType));
  started = true;
}
