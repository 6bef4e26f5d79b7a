#pragma once
#include "shell/giftcode/GiftCodeHost.h"

/// The gift codes' view of the running shell: the channel and user time id of Main, the
/// TapTap client id of the SDK ids, the logins of the TapTap and HYKB adapters, and the
/// interface's loading panel.
class ShellGiftCodeHost final : public GiftCodeHost {
 public:
  EChannelType Channel() const override;
  std::string TapClientId() const override;
  std::string Utid() const override;
  std::string TapCharacterId() const override;
  std::string KbUserId() const override;
  void ShowLoading(const std::string& text) override;
  void HideLoading() override;
};
