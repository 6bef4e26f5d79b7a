#pragma once
#include "engine/core/Component.h"
#include "ui/panels/SettingPanelLinks.h"

class GiftCodeUI;

/// The shell's side of the settings panel: the legal pages through the app object and the
/// gift-code panel. Each call does nothing, with a log line, where its target is missing.
class ShellSettingLinks : public Component, public SettingPanelLinks {
 public:
  GiftCodeUI* giftCode = nullptr;  ///< the gift-code panel, a link

  void OpenPrivacy() override;
  void OpenUserAgreement() override;
  void OpenGiftCode(GiftRedeemed redeemed) override;
  void CloseGiftCode() override;
};
