/*
 * Fills the single message box for each request and answers its clicks. A request stores its
 * callbacks, sets the texts and arranges the buttons before Show, so the box appears complete. A
 * click on OK or cancel runs the kept callback and then hides the box through the base, which also
 * runs the hide callback if one is kept.
 */
#include "uikit/MessageBoxUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// Where the OK button sits: in the middle alone, on the right beside the cancel button.
constexpr float kPairOffset = 190;

void SetLabel(Text* label, const std::string& text) {
  if (label && !text.empty()) label->text = text;
}

}  // namespace

void MessageBoxUI::ShowMessageOneBtn(const std::string& content, BtnEventCallBack callBack, const std::string& okText) {
  OKCallBack = std::move(callBack);
  if (contentText) contentText->text = content;
  SetCancelShown(false);
  // The parameter hides the label member of the same name, hence the this->.
  SetLabel(this->okText, okText);
  Show();
}

void MessageBoxUI::ShowMessageTwoBtn(const std::string& content, const std::string& ok, const std::string& cancel,
                                     BtnEventCallBack okCallBack, BtnEventCallBack cancelCallBack) {
  OKCallBack = std::move(okCallBack);
  CancelCallBack = std::move(cancelCallBack);
  SetCancelShown(true);
  if (contentText) contentText->text = content;
  SetLabel(okText, ok);
  SetLabel(cancelText, cancel);
  Show();
}

// Moves OK to x 0 when it stands alone and to 190 beside cancel; its height stays as the builder
// set it.
void MessageBoxUI::SetCancelShown(bool shown) {
  if (cancelButton) cancelButton->gameObject().SetActive(shown);
  if (!okButton) return;
  RectTransform& ok = RectTransform::Of(okButton->gameObject());
  ok.SetAnchoredPosition({shown ? kPairOffset : 0, ok.anchoredPosition().y});
}

void MessageBoxUI::BtnEvent() {
  // The base ties the close button to Hide alone, so closing that way runs neither the OK nor the
  // cancel callback.
  BasePanelUI::BtnEvent();
  if (okButton) okButton->onClick.AddListener([this] { OnOKBtnClick(); });
  if (cancelButton) cancelButton->onClick.AddListener([this] { OnCancelBtnClick(); });
}

void MessageBoxUI::OnOKBtnClick() {
  // The call goes through a copy, so a callback may replace OKCallBack while it runs.
  if (BtnEventCallBack callBack = OKCallBack) callBack();
  Hide();
}

void MessageBoxUI::OnCancelBtnClick() {
  if (BtnEventCallBack callBack = CancelCallBack) callBack();
  Hide();
}

void MessageBoxUI::OnRealse() {
  BasePanelUI::OnRealse();
  OKCallBack = nullptr;
  CancelCallBack = nullptr;
}
