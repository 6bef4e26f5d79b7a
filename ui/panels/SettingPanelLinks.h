#pragma once
#include <functional>
#include <string>
#include <vector>

/// One item granted by a redeemed gift code: its display name ("金币" for gold) and amount.
struct GiftItem {
  std::string name;
  int number = 0;
};

/// What the settings panel opens that lives above the interface: the privacy policy, the user
/// agreement and the gift-code panel. The shell implements it and the game scene wires it.
class SettingPanelLinks {
 public:
  /// Receives the items of an accepted gift code; runs on the main thread.
  using GiftRedeemed = std::function<void(const std::vector<GiftItem>&)>;

  virtual ~SettingPanelLinks() = default;
  virtual void OpenPrivacy() = 0;
  virtual void OpenUserAgreement() = 0;
  /// Opens the gift-code panel, which stays open until CloseGiftCode; `redeemed` gets the items
  /// of an accepted code.
  virtual void OpenGiftCode(GiftRedeemed redeemed) = 0;
  virtual void CloseGiftCode() = 0;
};
