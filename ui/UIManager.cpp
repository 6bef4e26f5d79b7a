/*
 * Releases queued fly tips one at a time at a fixed interval, and fronts the shared message box
 * and icon lookup. ShowFlyTip fills the queue and starts a chain of delayed calls that take a
 * view, show the tip and reschedule themselves until the queue is empty. Views come from a pool
 * that grows on demand, and each returns to it through its hide callback.
 */
#include "ui/UIManager.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/Util.h"
#include "ui/LoadingPanel.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"

namespace {

constexpr const char* kIconFolder = "UI/Art/ICON/";

}  // namespace

void UIManager::Awake() {
  SetInstance(this);
  Engine::Get().DontDestroyOnLoad(gameObject());
}

void UIManager::Start() {
  if (!canvasScaler) {
    Log::Warning("UIManager has no canvas scaler; the reference resolution stays as it is");
    return;
  }
  const Screen& screen = Engine::Get().Subsystem<Screen>();
  // The larger figure goes to the screen's longer side; a square screen counts as landscape.
  const auto big = static_cast<float>(screenBig), small = static_cast<float>(screenSmall);
  const bool portrait = screen.width() < screen.height();
  canvasScaler->referenceResolution = portrait ? Vector2(small, big) : Vector2(big, small);
}

void UIManager::ShowFlyTip(const std::string& tip, float durTime, TextMarkup markup) {
  tipDataQueue.emplace_back(tip, durTime, markup);
  // While the chain runs, the pending call picks the new tip up; starting a second chain would
  // break the spacing between tips.
  if (!isShowFlyTip) ShowFlyTipRepeat();
}

void UIManager::ShowFlyTipRepeat() {
  if (tipDataQueue.empty()) {
    // Reached one interval after the last release, not right after it, so a tip added in between
    // still waits its turn. With three tips queued at once, they leave at 0, 1 and 2 intervals and
    // the flag clears at 3.
    isShowFlyTip = false;
    return;
  }
  isShowFlyTip = true;
  // Moved out before the pop, which destroys the queue's element while the text is still needed
  // below.
  const FlyTipData data = std::move(tipDataQueue.front());
  tipDataQueue.pop_front();
  if (MessageTipUI* view = TakeView()) {
    // The view is out of the pool while shown, so it can't be handed to another tip until its hide
    // callback puts it back.
    view->ShowTip(data.tip, [this, view] { messageTipList.push_back(view); }, data.duration, data.markup);
    view->SetAsLast();
    shownTips.Add(data.tip);
  }
  // Scheduled even when no view was available, so one dropped tip doesn't stall those behind it.
  Invoke("ShowFlyTipRepeat", kFlyTipInterval, [this] { ShowFlyTipRepeat(); });
}

MessageTipUI* UIManager::TakeView() {
  if (!messageTipList.empty()) {
    MessageTipUI* view = messageTipList.front();
    messageTipList.pop_front();
    return view;
  }
  if (!messageTipUI) {
    Log::Error("UIManager has no fly-tip template; the tip is dropped");
    return nullptr;
  }
  Transform& parent = rootCanvas ? rootCanvas->transform() : transform();
  MessageTipUI* view = Util::CreateItem<MessageTipUI>(messageTipUI, &parent);
  if (!view) Log::Error("the fly-tip template '" + messageTipUI.name + "' makes no MessageTipUI; the tip is dropped");
  return view;
}

void UIManager::ShowOneBtnBox(const std::string& content, const std::string& btnText,
                              BasePanelUI::BtnEventCallBack callBack) {
  if (!messageBoxUI) {
    Log::Warning("UIManager has no message box; not shown: " + content);
    return;
  }
  messageBoxUI->ShowMessageOneBtn(content, std::move(callBack), btnText);
}

void UIManager::ShowTwoBtnBox(const std::string& content, const std::string& okText, const std::string& cancelText,
                              BasePanelUI::BtnEventCallBack okCallBack, BasePanelUI::BtnEventCallBack cancelCallBack) {
  if (!messageBoxUI) {
    Log::Warning("UIManager has no message box; not shown: " + content);
    return;
  }
  messageBoxUI->ShowMessageTwoBtn(content, okText, cancelText, std::move(okCallBack), std::move(cancelCallBack));
}

Sprite UIManager::GetGameIcon(const std::string& iconName) const {
  const std::string path = kIconFolder + iconName;
  // The extension serves only the existence check: "coin" looks for UI/Art/ICON/coin.png but
  // yields a sprite with the path UI/Art/ICON/coin. An empty or unknown name logs an error and
  // gives a default sprite.
  if (!iconName.empty() && Engine::Get().Assets().Exists(path + ".png")) return Sprite{path};
  Log::Error("获取ICON 失败，icon名字 ： " + iconName);
  return {};
}

RectTransform* UIManager::GetRectTransform() const {
  RectTransform* rect = gameObject().GetComponent<RectTransform>();
  if (!rect) Log::Error("GetManagerRecttransform is null");
  return rect;
}

std::vector<std::string> UIManager::TakeShownTips() { return shownTips.Take(); }
