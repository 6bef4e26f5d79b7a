#pragma once
#include <string>

namespace KVToast {

/// Android toasts from game code.
class Toast {
 public:
  /// Shows the text as a short toast on Android's UI thread; `isLong` has no effect. Off Android
  /// the toast is only recorded by the platform.
  static void ShowToast(const std::string& toastMsg, bool isLong = false);
};

}  // namespace KVToast
