/*
 * Creates Main, the SDK manager with its adapters and the start-up interface, wires them together
 * and then switches them on. Main and the SDK manager are built while off, so that settings,
 * pointers and singleton instances are in place before their Awake or Start code runs. A later
 * scene that asks again gets the existing objects back.
 */
#include "shell/bootstrap/ShellObjects.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "shell/bootstrap/Main.h"
#include "shell/dialogs/StartupUi.h"
#include "shell/fcm/Game4399SDK.h"
#include "shell/fcm/HykbSDK.h"
#include "shell/fcm/TapFcm.h"
#include "shell/fcm/TapSDK.h"
#include "shell/sdk/AdmobSDK.h"
#include "shell/sdk/AnalyticsSDK.h"
#include "shell/sdk/SDKManagerV2.h"
#include "shell/sdk/TapAdn.h"
#include "shell/sdk/TopOnInter.h"
#include "shell/sdk/TopOnRewardVideo.h"
#include "shell/sdk/TopOnSDK.h"
#include "shell/settings/BuildSettings.h"

namespace {

// An adapter on its own child object, switched off until the manager starts it.
template <class T>
T& Adapter(GameObject& parent, const char* name) {
  // The object is switched off before AddComponent, so that the component does not wake while the
  // pointers around it are still unset.
  GameObject& object = parent.scene().CreateObject(name, &parent.transform());
  object.SetActive(false);
  return object.AddComponent<T>();
}

template <class T>
T& ChildOf(Component& owner, const char* name) {
  return Adapter<T>(owner.gameObject(), name);
}

SDKManagerV2& BuildSdkManager(Scene& scene, const BuildSettings& settings) {
  GameObject& object = scene.CreateObject("SDKManagerV2");
  object.SetActive(false);
  SDKManagerV2& manager = object.AddComponent<SDKManagerV2>();
  manager.ApplySettings(settings);
  manager.topOnSDK = &Adapter<TopOnSDK>(object, "TopOnSDK");
  manager.topOnSDK->topOnInter = &ChildOf<TopOnInter>(*manager.topOnSDK, "TopOnInter");
  // TopOnInter and TopOnRewardVideo have their own switch turned on while TopOnSDK above them is
  // still off; the other adapters are left off.
  manager.topOnSDK->topOnInter->gameObject().SetActive(true);
  manager.topOnSDK->topOnRewardVideo = &ChildOf<TopOnRewardVideo>(*manager.topOnSDK, "TopOnRewardVideo");
  manager.topOnSDK->topOnRewardVideo->gameObject().SetActive(true);
  manager.analyticsSDK = &Adapter<AnalyticsSDK>(object, "AnalyticsSDK");
  manager.hykbSDK = &Adapter<HykbSDK>(object, "HykbSDK");
  manager.game4399SDK = &Adapter<Game4399SDK>(object, "Game4399SDK");
  manager.tapSDK = &Adapter<TapSDK>(object, "TapSDK");
  // The manager and TapSDK share one TapFcm, whose object sits below TapSDK's.
  manager.tapFcmSDK = &ChildOf<TapFcm>(*manager.tapSDK, "TapFcm");
  manager.tapSDK->tapFcm = manager.tapFcmSDK;
  manager.admobSDK = &Adapter<AdmobSDK>(object, "AdmobSDK");
  manager.tapAdnSDK = &Adapter<TapAdn>(object, "TapAdn");
  Singleton<SDKManagerV2>::SetInstance(&manager);
  return manager;
}

Main& BuildMain(Scene& scene, const BuildSettings& settings) {
  GameObject& object = scene.CreateObject("Main");
  object.SetActive(false);
  Main& main = object.AddComponent<Main>();
  main.ApplySettings(settings);
  // Registered while Main is still off, so that the interface and the SDK manager, which are
  // switched on earlier, can already reach it.
  Singleton<Main>::SetInstance(&main);
  return main;
}

}  // namespace

ShellObjects BuildShellObjects(Scene& scene, const BuildSettings& settings) {
  Engine& engine = Engine::Get();
  // Reuse needs both an active StartupUi and a Main. When the splash scene follows the logo scene,
  // for example, it gets the logo scene's objects and builds no second set.
  if (StartupUi* existing = engine.FindFirstActive<StartupUi>(); existing && Singleton<Main>::HasInstance()) {
    return {Main::Instance(), SDKManagerV2::Instance(), *existing};
  }
  // Offline has to be forced before Main starts, as Main::Start checks the network to choose
  // between the SDKs and the offline box.
  if (settings.offline) engine.Subsystem<Platform>().SetForcedOffline(true);
  GameObject& uiObject = scene.Instantiate(StartupUi::MakeTemplate());
  StartupUi& startupUi = *uiObject.GetComponent<StartupUi>();
  SDKManagerV2& sdkManager = BuildSdkManager(scene, settings);
  Main& main = BuildMain(scene, settings);
  // Main is switched on last because its Start uses the other two: the SDK manager when online,
  // the message box when offline.
  uiObject.SetActive(true);
  sdkManager.gameObject().SetActive(true);
  main.gameObject().SetActive(true);
  return {main, sdkManager, startupUi};
}
