/*
 * Copies the ids from the SDK data, then switches on the child adapter and hands it the client id.
 */
#include "shell/fcm/TapSDK.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/fcm/TapFcm.h"
#include "shell/sdk/SDKManagerV2.h"

void TapSDK::InitTap() {
  Log::Debug("Init Tap --------------1");
  // Must precede InitFCM, which receives clientId; without SDK data the ids stay as they were.
  InitId();
  if (tapFcm) {
    tapFcm->gameObject().SetActive(true);
    tapFcm->InitFCM(clientId, false);
  }
  CheckLogin();
  Log::Debug("Init Tap --------------2");
}

void TapSDK::InitId() {
  if (const SDKDataV2* data = SDKManagerV2::Instance().SdkData()) ApplyIds(*data);
}

void TapSDK::ApplyIds(const SDKDataV2& data) {
  clientId = data.tapClientId;
  clientToken = data.tapClientToken;
  serverUrl = data.tapServerUrl;
}
