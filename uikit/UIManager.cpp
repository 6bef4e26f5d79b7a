#include "uikit/UIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TweenPosition.h"
#include "framework/Util.h"
#include "uikit/LoadingPanel.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/MessageTipUI.h"

namespace {

constexpr const char* kIconFolder = "UI/Art/ICON/";
// Where tips rise from when nothing is in the way: just below the middle of the screen.
constexpr Vector2 kTipStart{0, -40};
// Space kept between a tip and what it must not cover.
constexpr float kTipClearance = 8;

Rect Grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// The object's rectangle in the units of `space`'s rectangle.
Rect RectIn(const RectTransform& rect, const Transform& space) {
  const auto corners = rect.WorldCorners();
  const Vector3 a = space.InverseTransformPoint(corners[0]), b = space.InverseTransformPoint(corners[2]);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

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
  const auto big = static_cast<float>(screenBig), small = static_cast<float>(screenSmall);
  const bool portrait = screen.width() < screen.height();
  canvasScaler->referenceResolution = portrait ? Vector2(small, big) : Vector2(big, small);
}

void UIManager::ShowFlyTip(const std::string& tip, float durTime, TextMarkup markup) {
  tipDataQueue.emplace_back(tip, durTime, markup);
  if (!isShowFlyTip) ShowFlyTipRepeat();
}

void UIManager::ShowFlyTipRepeat() {
  if (tipDataQueue.empty()) {
    isShowFlyTip = false;
    return;
  }
  isShowFlyTip = true;
  const FlyTipData data = std::move(tipDataQueue.front());
  tipDataQueue.pop_front();
  if (MessageTipUI* view = TakeView()) {
    view->ShowTip(data.tip, [this, view] { messageTipList.push_back(view); }, data.duration,
                  TipStart(*view, data.duration), data.markup);
    view->SetAsLast();
    newestTip = view;
    shownTips.Add(data.tip);
  }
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
  if (view) tipViews.push_back(view);
  return view;
}

// A tip follows the newest tip's path while that keeps clear of the pressed control: tips on
// one path keep their distance by rising at the same speed. Otherwise it takes the place nearest
// the usual one that keeps clear of the pressed control and of every other tip's path.
Vector2 UIManager::TipStart(MessageTipUI& view, float duration) const {
  const Rect canvas = CanvasRect();
  const std::vector<Rect> pressed = PressedAreas();
  if (newestTip && newestTip != &view && newestTip->IsShow() && newestTip->tweenPos) {
    const Vector2 start = newestTip->tweenPos->from.XY();
    std::vector<Rect> keepClear = LivePaths(start);
    keepClear.insert(keepClear.end(), pressed.begin(), pressed.end());
    if (TipPathFits(view.PathFrom(start, duration), canvas, keepClear)) return start;
  }
  const std::vector<Rect> livePaths = LivePaths(std::nullopt);
  for (size_t first = 0; first <= pressed.size(); ++first) {
    std::vector<Rect> keepClear = livePaths;
    keepClear.insert(keepClear.end(), pressed.begin() + static_cast<std::ptrdiff_t>(first), pressed.end());
    TipPath path = view.PathFrom(kTipStart, duration);
    if (PlaceTipPath(path, canvas, keepClear)) return path.start;
  }
  return kTipStart;
}

std::vector<Rect> UIManager::PressedAreas() const {
  GameObject* pressed = Engine::Get().Subsystem<EventSystem>().lastPressedGameObject();
  const RectTransform* control = pressed ? pressed->GetComponent<RectTransform>() : nullptr;
  if (!control || !rootCanvas) return {};
  const Transform& space = rootCanvas->transform();
  const Rect canvas = CanvasRect();
  std::vector<Rect> areas;
  const Transform* parent = pressed->transform().parent();
  const RectTransform* group = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  if (group && parent != &space) {
    const Rect area = RectIn(*group, space);
    if (area.height <= canvas.height / 2) areas.push_back(Grown(area, kTipClearance));
  }
  areas.push_back(Grown(RectIn(*control, space), kTipClearance));
  return areas;
}

std::vector<Rect> UIManager::LivePaths(std::optional<Vector2> apartFrom) const {
  std::vector<Rect> paths;
  for (MessageTipUI* view : tipViews) {
    if (!view->IsShow() || !view->tweenPos || view->tweenPos->from.XY() == apartFrom) continue;
    paths.push_back(Grown(view->RemainingPath().Swept(), kTipClearance));
  }
  return paths;
}

Rect UIManager::CanvasRect() const {
  const Transform& space = rootCanvas ? rootCanvas->transform() : transform();
  const RectTransform* rect = space.gameObject().GetComponent<RectTransform>();
  return rect ? rect->rect() : Rect{};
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
