#pragma once
#include <string>
#include <vector>

/// What the shell asks of Android: static methods of the app's own bridge class (named by the
/// application id followed by ".App": "GetChannel", "Share", "OpenOnHYKB"), the toast, the
/// installed packages and runtime permissions. Present only on Android; desktop builds have
/// none and take the other branches. Calls are synchronous and made on the main thread.
class AndroidBridge {
 public:
  virtual ~AndroidBridge() = default;

  /// Calls a static method without arguments that returns text.
  virtual std::string CallStaticString(const std::string& className, const std::string& method) = 0;
  /// Calls a static method that takes one text and returns nothing.
  virtual void CallStatic(const std::string& className, const std::string& method, const std::string& argument) = 0;
  /// Shows a short toast, posted to Android's UI thread.
  virtual void ShowToast(const std::string& text) = 0;
  /// The package names of the installed apps, in the package manager's order.
  virtual std::vector<std::string> InstalledPackages() = 0;
  virtual bool HasPermission(const std::string& permission) = 0;
  virtual void RequestPermission(const std::string& permission) = 0;
};
