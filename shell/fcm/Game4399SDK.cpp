/*
 * Copies two values from the SDK data; without data both stay as they were.
 */
#include "shell/fcm/Game4399SDK.h"

#include "shell/sdk/SDKManagerV2.h"

void Game4399SDK::InitSDK() {
  if (const SDKDataV2* data = SDKManagerV2::Instance().SdkData()) ApplyIds(*data);
}

void Game4399SDK::ApplyIds(const SDKDataV2& data) {
  gameKey = data.game4399Id;
  orientation = data.appOri;
}
