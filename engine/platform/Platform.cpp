/*
 * Passes the app's requests to replaceable device services that this class owns, each swapped by
 * its setter. Addresses and toasts are put on a list before the service is looked at, so the
 * record is the same with or without one.
 */
#include "engine/platform/Platform.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/FileExchange.h"
#include "engine/platform/UrlOpener.h"

Platform::Platform()
    : textClipboard(std::make_unique<MemoryClipboard>()), reachabilityProbe(ProbeNetworkInterfaces) {}

// Defined here, where the service types are complete; the header only forward-declares them, and
// unique_ptr needs the full type to delete.
Platform::~Platform() = default;

void Platform::SetFileExchange(std::unique_ptr<FileExchange> exchange) { files = std::move(exchange); }

void Platform::OpenURL(const std::string& url) {
  // Recorded before the check, so an empty address is on the list too.
  openedUrls.push_back(url);
  if (url.empty() || !urlOpener) return;
  urlOpener->Open(url);
}

void Platform::SetUrlOpener(std::unique_ptr<UrlOpener> opener) { urlOpener = std::move(opener); }

std::vector<std::string> Platform::TakeOpenedUrls() { return std::exchange(openedUrls, {}); }

NetworkReachability Platform::internetReachability() const {
  // Calling an empty std::function would throw, so a missing probe counts as offline.
  if (forcedOffline || !reachabilityProbe) return NetworkReachability::NotReachable;
  return reachabilityProbe();
}

void Platform::SetReachabilityProbe(std::function<NetworkReachability()> probe) {
  reachabilityProbe = std::move(probe);
}

void Platform::ShowToast(const std::string& text) {
  toasts.push_back(text);
  if (androidBridge) androidBridge->ShowToast(text);
}

std::vector<std::string> Platform::TakeToasts() { return std::exchange(toasts, {}); }

void Platform::SetClipboard(std::unique_ptr<Clipboard> clipboard) {
  // A null clipboard is ignored, because clipboard() dereferences the pointer unchecked.
  if (clipboard) textClipboard = std::move(clipboard);
}

void Platform::SetAndroidBridge(std::unique_ptr<AndroidBridge> bridge) { androidBridge = std::move(bridge); }

void Platform::Quit() {
  Log::Info("quit requested");
  if (Engine::Exists()) Engine::Get().RequestQuit();
}
