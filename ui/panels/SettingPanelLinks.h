#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// One item granted by a redeemed gift code: its display name ("金币" for gold) and amount.
struct GiftItem {
  std::string name;
  /// The amount when the answer gave a whole number of 0 or more below 2^53: an integer, a number
  /// without a fraction (100.0) or a text of decimal digits ("100"). None for anything else.
  std::optional<double> number;
  std::string numberText;  ///< the amount as the answer wrote it, for log lines; empty when absent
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
