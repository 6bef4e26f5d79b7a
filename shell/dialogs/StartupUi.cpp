/*
 * Provides the message box and floating tip used before the game's interface exists. The template
 * builds both hidden and links their parts to the component, which attaches itself to the shell's
 * host on waking and detaches when destroyed. Calls then arrive through the host, fill in the
 * texts and switch the box or tip on; the button or a timer switches them off.
 */
#include "shell/dialogs/StartupUi.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/dialogs/ShellUiHost.h"
#include "uikit/MessageBoxBuilder.h"
#include "uikit/UISkin.h"
#include "framework/localization/Localization.h"

namespace {

constexpr int kAboveEverything = 1000;

// The game's message box in look: the same window, its one button the green answer.
void BuildBox(GameObject& root, StartupUi& ui) {
  GameObject& box = UISkin::Stretched(root, "MessageBoxUI");
  UISkin::AddImage(box, UISkin::DimSprite());  // dims and blocks everything below
  const MessageBoxWindow parts = BuildMessageBoxWindow(box, {"Panel", "contentText", "okButton", "cancelButton"});
  // The shared window comes with two buttons; hiding cancel leaves the single answer this box
  // offers.
  parts.cancel.button.gameObject().SetActive(false);
  ui.contentText = &parts.content;
  ui.okButton = &parts.ok.button;
  ui.okText = &parts.ok.label;
  ui.boxRoot = &box;
  // Stays inactive until ShowOneBtnBox; messageBox reads this same active state to tell whether
  // the box is up.
  box.SetActive(false);
}

void BuildTip(GameObject& root, StartupUi& ui) {
  GameObject& tip = UISkin::Child(root, "FlyTip", {900, 110}, {0, 300});
  UISkin::AddSliced(tip, UISkin::TipBackSprite());
  ui.tipText = &UISkin::AddText(UISkin::Stretched(tip, "content"), "", UISkin::kTipSize, UISkin::kTextWhite);
  ui.tipRoot = &tip;
  tip.SetActive(false);
}

}  // namespace

Template StartupUi::MakeTemplate() {
  return Template{"StartupUi",
                  [](GameObject& root) {
                    root.AddComponent<Canvas>().sortingOrder = kAboveEverything;
                    UISkin::FitToScreen(root.AddComponent<CanvasScaler>());
                    // The box shows from the first scene on, before the game's interface loads the
                    // art's slicing.
                    UISkin::LoadSpriteBorders();
                    StartupUi& ui = root.AddComponent<StartupUi>();
                    BuildBox(root, ui);
                    BuildTip(root, ui);
                  },
                  false};
}

void StartupUi::Awake() {
  ShellUiHost::Get().Attach(*this);
  // Keeps the object across scene loads, so a box opened in the first scene can remain up after
  // it.
  Engine::Get().DontDestroyOnLoad(gameObject());
}

void StartupUi::Start() {
  if (okButton) okButton->onClick.AddListener([this] { OnOKBtnClick(); });
}

void StartupUi::OnDestroy() {
  // At shutdown the engine may already be gone, and the host is reached through it.
  if (Engine::Exists()) ShellUiHost::Get().Detach(*this);
}

// There is one box and no queue: a second call replaces the text and the callback of a box still
// showing.
void StartupUi::ShowOneBtnBox(const std::string& content, const std::string& btnText, BtnEventCallBack callBack) {
  OKCallBack = std::move(callBack);
  if (contentText) contentText->text = content;
  if (okText && !btnText.empty()) okText->text = btnText;
  if (boxRoot) boxRoot->SetActive(true);
}

void StartupUi::ShowFlyTip(const std::string& tip, float durTime, TextMarkup markup) {
  if (!tipRoot || !tipText) return;
  tipText->text = tip;
  tipText->supportRichText = markup == TextMarkup::Rich;
  tipRoot->SetActive(true);
  // Drops the hide still pending from an earlier tip. With a 2 s tip at time 0 and another at 1 s,
  // the old timer would otherwise hide the new tip at 2 s instead of 3 s.
  CancelInvoke("HideTip");
  Invoke("HideTip", durTime, [this] { tipRoot->SetActive(false); });
}

Sprite StartupUi::GetGameIcon(const std::string& iconName) {
  const std::string path = "UI/Art/ICON/" + iconName;
  // The file check needs the extension, while the sprite is named without it.
  if (Engine::Get().Assets().Exists(path + ".png")) return Sprite{path};
  Log::Error("获取ICON 失败，icon名字 ： " + iconName);
  return {};
}

MessageBoxState StartupUi::messageBox() const {
  if (!boxRoot || !boxRoot->activeSelf()) return {};
  return {true, contentText ? contentText->text : "", {okText ? okText->text : ""}};
}

// An empty callback is allowed; the button then just closes the box.
void StartupUi::OnOKBtnClick() {
  if (OKCallBack) OKCallBack();
  if (boxRoot) boxRoot->SetActive(false);
}
