#include "shell/fcm/Game4399SDK.h"

#include "shell/sdk/SDKManagerV2.h"

void Game4399SDK::InitSDK() {
  const SDKDataV2* data = SDKManagerV2::Instance().SdkData();
  if (!data) return;
  gameKey = data->game4399Id;
  orientation = data->appOri;
}
