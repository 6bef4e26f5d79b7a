#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/NetworkReachability.h"

class AndroidBridge;
class Clipboard;
class FileExchange;
class UrlOpener;

/// How long the screen may stay on without input.
enum class SleepTimeout { SystemSetting, NeverSleep };

/// The device services the app asks of the platform: open-URL, network reachability, screen
/// sleep, quit, the toast, the clipboard and the Android bridge. Every address opened and every toast shown
/// is also recorded, so tests and the driver can read what the app asked for.
/// Reached through Engine::Get().Subsystem<Platform>().
class Platform : public EngineSubsystem {
 public:
  Platform();
  ~Platform() override;

  /// Whether this is a development run inside an editor; never set by the shipped app.
  bool isEditor = false;
  /// The device's preferred locales, most preferred first ("zh_TW", "en"); empty: the process
  /// environment's. The window build sets what the desktop reports. A run without a window has
  /// no device and reports the game's reference language, Simplified Chinese, so that headless
  /// runs (tests, the driver, the simulator) read the same on any machine.
  std::vector<std::string> preferredLocales = {"zh_CN"};
  SleepTimeout sleepTimeout = SleepTimeout::SystemSetting;
  /// The folder of the player's saved data (the preference store's); empty when the run has none.
  std::filesystem::path persistentDataPath;
  /// Whether the device asks apps to keep motion down (the browser's prefers-reduced-motion).
  bool prefersReducedMotion = false;

  /// Records the address and hands it to the installed opener (none: it is only recorded).
  /// An empty address opens nothing.
  void OpenURL(const std::string& url);
  /// Installed by the window build; none keeps addresses on record only.
  void SetUrlOpener(std::unique_ptr<UrlOpener> opener);
  /// Addresses opened since the previous call, oldest first.
  std::vector<std::string> TakeOpenedUrls();

  /// The device's reachability: NotReachable while forced offline, else the probe's answer
  /// (by default the machine's network interfaces).
  NetworkReachability internetReachability() const;
  void SetForcedOffline(bool offline) { forcedOffline = offline; }
  bool forcedOfflineOn() const { return forcedOffline; }
  void SetReachabilityProbe(std::function<NetworkReachability()> probe);

  /// Shows a short toast through the Android bridge (desktop: recorded only).
  void ShowToast(const std::string& text);
  /// Toasts shown since the previous call, oldest first.
  std::vector<std::string> TakeToasts();

  /// The text clipboard: the installed one, else one in memory.
  Clipboard& clipboard() { return *textClipboard; }
  /// Installed by the window build.
  void SetClipboard(std::unique_ptr<Clipboard> clipboard);

  /// Downloads, the file picker and the page's start fragment (the browser); none on a desktop.
  FileExchange* fileExchange() const { return files.get(); }
  void SetFileExchange(std::unique_ptr<FileExchange> exchange);

  /// The Android bridge, or none when not running on Android. The platform owns it.
  AndroidBridge* android() const { return androidBridge.get(); }
  bool IsAndroid() const { return androidBridge != nullptr; }
  void SetAndroidBridge(std::unique_ptr<AndroidBridge> bridge);

  /// Ends the run at the end of the frame; the engine saves on the way out.
  void Quit();

 private:
  std::unique_ptr<UrlOpener> urlOpener;
  std::unique_ptr<AndroidBridge> androidBridge;
  std::unique_ptr<Clipboard> textClipboard;
  std::unique_ptr<FileExchange> files;
  std::function<NetworkReachability()> reachabilityProbe;
  std::vector<std::string> openedUrls;
  std::vector<std::string> toasts;
  bool forcedOffline = false;
};
