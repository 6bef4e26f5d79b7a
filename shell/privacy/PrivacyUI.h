#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "shell/sdk/ConsentPanel.h"
#include "uikit/BasePanelUI.h"

class Button;
class PrivacyHyperText;
class Text;

/// The privacy consent panel: the privacy statement with the two document titles as links,
/// an agree button that runs its callback and closes the panel, and a refuse button that runs
/// its callback and leaves the panel open.
class PrivacyUI : public BasePanelUI, public ConsentPanel {
 public:
  using BtnEventCallBack = BasePanelUI::BtnEventCallBack;
  using BasePanelUI::Show;

  /// The link phrases of the Chinese statement; each language file has its own.
  static constexpr std::string_view privacyStr = "《隐私政策》";
  static constexpr std::string_view userAgreementStr = "《用户协议》";

  /// The panel's objects, hidden; the interface builds it under its canvas.
  static Template MakeTemplate();

  PrivacyHyperText* hyperText = nullptr;
  Color hyperColor{0.35f, 0.72f, 1.0f, 1};
  Text* privacyText = nullptr;  ///< the statement, set in the current language with "GameName" replaced when shown
  Button* okButton = nullptr;
  Text* okText = nullptr;
  Button* cancelButton = nullptr;
  Text* cancelText = nullptr;
  /// The name that replaces "GameName" for a title without a catalogue entry (this one).
  std::string appName = "Beamora";
  BtnEventCallBack OKCallBack;
  BtnEventCallBack CancelCallBack;

  /// The base wiring, the two links and the two buttons.
  void BtnEvent() override;
  void ShowPrivacyUI(const std::string& ok, const std::string& cancel, BtnEventCallBack okCallBack,
                     BtnEventCallBack cancelCallBack) override;

 private:
  std::string TitleName() const;
};
