/*
 * Shows tips one at a time for the screen they answer, and serves message boxes, icons and the
 * canvas setup. ShowFlyTip queues a tip; ShowFlyTipRepeat, rescheduling itself while tips wait,
 * hands the next to Release, which takes a view, works out its place and shows it. Views return
 * through the TipHidden callback to messageTipList for reuse. OnScreenShown and OnScreenHidden
 * keep the list of screens and drop tips that no longer apply; screens are held as plain pointers,
 * so OnScreenHidden must be told before one is destroyed.
 */
#include "uikit/UIManager.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenPosition.h"
#include "framework/Util.h"
#include "uikit/FlyTipAnchor.h"
#include "uikit/LoadingPanel.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/MessageTipUI.h"

namespace {

constexpr const char* kIconFolder = "UI/Art/ICON/";
// Where a tip stands for a screen without a place of its own: just below the middle of the canvas.
constexpr Vector2 kTipStart{0, -40};
// Space kept between a tip and what it must not cover.
constexpr float kTipClearance = 8;

Rect Grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// The object's rectangle in the units of `space`'s rectangle.
Rect RectIn(const RectTransform& rect, const Transform& space) {
  // Two opposite corners are enough for a rectangle not turned against `space`; min and abs keep
  // the size positive when a negative scale swaps them.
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
  shownTips.Add(tip);
  const Component* screen = TipScreen();
  if (shownTip && shownTip->IsShow() && shownScreen == screen && shownTip->content && shownTip->content->text == tip) {
    // The same answer again: the tip on screen stays its time anew rather than stack up.
    const Vector2 start = shownTip->tweenPos ? shownTip->tweenPos->from.XY() : shownTip->transform().localPosition().XY();
    shownTip->ShowTip(tip, [this, view = shownTip] { TipHidden(*view); }, durTime, start, markup);
    shownSince = Engine::Get().Time().time;
    return;
  }
  // The same text for another screen is a tip of its own; a repeat for the same screen is dropped
  // with its duration and markup.
  const bool waiting = std::any_of(tipDataQueue.begin(), tipDataQueue.end(), [&](const FlyTipData& data) {
    return data.tip == tip && data.screen == screen;
  });
  if (!waiting) tipDataQueue.emplace_back(tip, durTime, markup, screen);
  // A running loop reaches the new tip by itself; a second call here would start a second chain of
  // steps.
  if (!isShowFlyTip) ShowFlyTipRepeat();
}

void UIManager::ShowFlyTipRepeat() {
  if (tipDataQueue.empty()) {
    isShowFlyTip = false;
    return;
  }
  isShowFlyTip = true;
  const bool standing = shownTip && shownTip->IsShow();
  // Steps come about 0.3 seconds apart, so the third after a release falls near 0.9. The small
  // slack stops a rounding error there from holding the next tip until about 1.2.
  if (!standing || Engine::Get().Time().time - shownSince >= kShortestTip - 1e-6) {
    const FlyTipData data = std::move(tipDataQueue.front());
    tipDataQueue.pop_front();
    Release(data);
  }
  // One more step follows even the last tip: it finds the queue empty and clears isShowFlyTip, so
  // a tip asked for in between waits for that step.
  Invoke("ShowFlyTipRepeat", kFlyTipInterval, [this] { ShowFlyTipRepeat(); });
}

// The next tip takes the place of the one on screen, which leaves at once.
void UIManager::Release(const FlyTipData& data) {
  HideShownTip(nullptr);
  MessageTipUI* view = TakeView();
  if (!view) return;
  const Rect area = TipArea(data.screen, *view, data.duration);
  view->FitWidth(area.width);
  view->ShowTip(data.tip, [this, view] { TipHidden(*view); }, data.duration, TipStart(*view, data, area),
                data.markup);
  view->SetAsLast();
  shownTip = view;
  shownScreen = data.screen;
  shownSince = Engine::Get().Time().time;
}

void UIManager::TipHidden(MessageTipUI& view) {
  messageTipList.push_back(&view);
  // A view that reports late, after another took its place, joins the free list but must not wipe
  // the record of the newer tip.
  if (shownTip != &view) return;
  shownTip = nullptr;
  shownScreen = nullptr;
}

void UIManager::HideShownTip(const Component* keep) {
  // `keep` is tested for null first: a tip without a screen has a null shownScreen, which would
  // otherwise equal a null `keep` and stay up.
  if (shownTip && shownTip->IsShow() && (!keep || shownScreen != keep)) shownTip->Dismiss();
}

void UIManager::OnScreenShown(const Component& screen) {
  // A tip's own view must not count as a screen, or it would become the top one and clear the tips
  // of the screen it answers.
  if (IsTipView(screen)) return;
  // Erasing first moves a screen shown again to the top instead of listing it twice.
  std::erase(screens, &screen);
  screens.push_back(&screen);
  HideShownTip(&screen);
  std::erase_if(tipDataQueue, [&](const FlyTipData& data) { return data.screen != &screen; });
}

void UIManager::OnScreenHidden(const Component& screen) {
  if (IsTipView(screen)) return;
  std::erase(screens, &screen);
  if (shownScreen == &screen) HideShownTip(nullptr);
  std::erase_if(tipDataQueue, [&](const FlyTipData& data) { return data.screen == &screen; });
}

bool UIManager::IsTipView(const Component& component) const {
  return std::find(tipViews.begin(), tipViews.end(), &component) != tipViews.end();
}

// The screen of the control pressed last while it is open, else the screen shown last.
const Component* UIManager::TipScreen() const {
  GameObject* pressed = Engine::Get().Subsystem<EventSystem>().lastPressedGameObject();
  const Component* screen = FlyTipScreens::ScreenOf(pressed);
  if (screen && FlyTipScreens::IsOpen(*screen)) return screen;
  for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
    if (FlyTipScreens::IsOpen(**it)) return *it;
  }
  return nullptr;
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

Rect UIManager::TipArea(const Component* screen, MessageTipUI& view, float duration) const {
  const Transform& space = rootCanvas ? rootCanvas->transform() : transform();
  const TipPath path = view.PathFrom({0, 0}, duration);
  const float tall = path.size.y + path.rise;
  const Rect area = screen ? FlyTipScreens::AreaOf(*screen, space, tall) : Rect{};
  if (area.width > 0 && area.height > 0) return area;
  const Rect canvas = CanvasRect();
  // An area just as tall as the sweep makes TipStart begin at the height of kTipStart: a tip 60
  // high that rises 100 gets the bottom -40 - 30 = -70, and its centre starts at -70 + 30 + 0 =
  // -40.
  return {canvas.x, kTipStart.y - path.size.y / 2, canvas.width, tall};
}

// Low in its place, so that it drifts up inside it, and inside the canvas; moved the least
// distance that keeps it clear of the control pressed last and of its row, or of the control
// alone where the row leaves no room.
Vector2 UIManager::TipStart(MessageTipUI& view, const FlyTipData& data, const Rect& area) const {
  const Rect canvas = CanvasRect();
  TipPath path = view.PathFrom({area.x + area.width / 2, 0}, data.duration);
  // Spare height is split evenly below and above the sweep. In an area 300 high from y 0, a tip 60
  // high rising 100 starts at 30 + (300 - 160) / 2 = 100 and covers 70 to 230. With no spare
  // height it starts at the bottom.
  path.start.y = area.y + path.size.y / 2 + std::max(0.0f, (area.height - path.size.y - path.rise) / 2);
  KeepInside(path, canvas);
  const std::vector<Rect> pressed = PressedAreas(data.screen);
  // Each round gives up the first rectangle left: row and control, then the control, then none.
  // This relies on PressedAreas putting the row first. The last round asks only for the canvas, so
  // the fallback after the loop is for a sweep that does not fit even there.
  for (size_t first = 0; first <= pressed.size(); ++first) {
    const std::span<const Rect> keepClear(pressed.data() + first, pressed.size() - first);
    if (TipPathFits(path, canvas, keepClear)) return path.start;
    TipPath moved = path;
    if (PlaceTipPath(moved, canvas, keepClear)) return moved.start;
  }
  return path.start;
}

std::vector<Rect> UIManager::PressedAreas(const Component* screen) const {
  GameObject* pressed = Engine::Get().Subsystem<EventSystem>().lastPressedGameObject();
  const RectTransform* control = pressed ? pressed->GetComponent<RectTransform>() : nullptr;
  if (!control || !rootCanvas || FlyTipScreens::ScreenOf(pressed) != screen) return {};
  const Transform& space = rootCanvas->transform();
  const Rect canvas = CanvasRect();
  std::vector<Rect> areas;
  const Transform* parent = pressed->transform().parent();
  const RectTransform* group = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  if (group && parent != &space) {
    const Rect area = RectIn(*group, space);
    // A parent taller than half the canvas would leave a tip little room, so it is left out: on a
    // canvas 1920 high, one of 1000 does not count and one of 900 does.
    if (area.height <= canvas.height / 2) areas.push_back(Grown(area, kTipClearance));
  }
  areas.push_back(Grown(RectIn(*control, space), kTipClearance));
  return areas;
}

Rect UIManager::CanvasRect() const {
  const Transform& space = rootCanvas ? rootCanvas->transform() : transform();
  const RectTransform* rect = space.gameObject().GetComponent<RectTransform>();
  return rect ? rect->rect() : Rect{};
}

void UIManager::ShowOneBtnBox(const std::string& content, const std::string& btnText,
                              BasePanelUI::BtnEventCallBack callBack) {
  // Without a box the callback is dropped uncalled, so the caller gets no answer.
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
  // The file is looked up with its extension, but the sprite's path goes without it. An empty name
  // is refused before the lookup, which would ask for the bare extension in the icon folder.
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
