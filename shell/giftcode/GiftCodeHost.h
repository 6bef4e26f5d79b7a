#pragma once
#include <string>

#include "shell/bootstrap/ShellEnums.h"

/// What the gift codes ask of the rest of the shell: the build's channel, the ids the request
/// carries and the loading panel. The scene set-up installs one wired to Main, the SDK ids
/// and the platform adapters, and the interface's loading panel.
class GiftCodeHost {
 public:
  virtual ~GiftCodeHost() = default;
  virtual EChannelType Channel() const = 0;
  /// The TapTap client id of the SDK ids asset.
  virtual std::string TapClientId() const = 0;
  /// The user time id of Main.
  virtual std::string Utid() const = 0;
  /// The TapTap adapter's character id; empty without a login.
  virtual std::string TapCharacterId() const = 0;
  /// The HYKB adapter's user id; empty without a login.
  virtual std::string KbUserId() const = 0;
  virtual void ShowLoading(const std::string& text) = 0;
  virtual void HideLoading() = 0;
};
