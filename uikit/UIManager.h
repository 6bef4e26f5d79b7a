#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "engine/render/Rect.h"
#include "engine/render/Sprite.h"
#include "framework/RecentNames.h"
#include "framework/Singleton.h"
#include "uikit/BasePanelUI.h"
#include "uikit/FlyTipData.h"

class Canvas;
class CanvasScaler;
class LoadingPanel;
class MessageBoxUI;
class MessageTipUI;
class RectTransform;

/// The app's shared interface services: paced floating messages (fly tips), the one- and
/// two-button message box, the loading panel, the canvas's reference resolution and game
/// icons. It lives on the root interface canvas for the whole run of the app.
class UIManager : public Singleton<UIManager> {
 public:
  static constexpr double kFlyTipInterval = 0.3;  ///< seconds between two steps of the tip queue
  /// Seconds a tip stays at the least before a waiting one takes its place.
  static constexpr double kShortestTip = 0.9;

  int screenBig = 1920;    ///< long side of the reference resolution
  int screenSmall = 1080;  ///< short side of the reference resolution
  CanvasScaler* canvasScaler = nullptr;
  Canvas* rootCanvas = nullptr;  ///< parent of the fly tips
  MessageBoxUI* messageBoxUI = nullptr;
  Template messageTipUI;  ///< the fly-tip view every new view is built from
  LoadingPanel* loadingPanel = nullptr;
  BasePanelUI* thanksUI = nullptr;    ///< the thank-you letter, set by the shell
  std::deque<MessageTipUI*> messageTipList;  ///< free views, the first back first
  std::deque<FlyTipData> tipDataQueue;       ///< tips waiting, first in first out
  bool isShowFlyTip = false;                 ///< the pacing loop is running
  /// The player's wish for less motion: tips do not drift, and the board's floating numbers and
  /// pops keep still. Off unless a setting turns it on.
  bool reducedMotion = false;

  /// Registers the instance and keeps the object across scene loads.
  void Awake() override;
  /// Sets the canvas's reference resolution to the screen's orientation.
  void Start() override;

  /// Queues a floating message that stays `durTime` seconds, for the screen of the control
  /// pressed last (else the screen shown last). With the loop idle it shows in this frame. One
  /// tip shows at a time, at its screen's anchor and clear of the control pressed last: a
  /// waiting tip takes the place of the one shown once that has stood kShortestTip seconds. The
  /// tip shown, asked for again, stays its time anew; one asked for while it waits is not
  /// queued twice. A screen that is hidden, or covered by another, takes its tips with it.
  void ShowFlyTip(const std::string& tip, float durTime, TextMarkup markup = TextMarkup::Rich);
  /// Releases the next queued tip when its turn has come and schedules the next step, or stops
  /// when none is left.
  void ShowFlyTipRepeat();
  /// A panel of either base was shown: it is the top screen now, and the tips of others go.
  void OnScreenShown(const Component& screen);
  /// A panel of either base was hidden, began to close or is gone: its tips go with it.
  void OnScreenHidden(const Component& screen);
  void ShowOneBtnBox(const std::string& content, const std::string& btnText, BasePanelUI::BtnEventCallBack callBack);
  void ShowTwoBtnBox(const std::string& content, const std::string& okText, const std::string& cancelText,
                     BasePanelUI::BtnEventCallBack okCallBack, BasePanelUI::BtnEventCallBack cancelCallBack);
  /// The sprite "UI/Art/ICON/" + iconName, or an empty sprite with an error line.
  Sprite GetGameIcon(const std::string& iconName) const;
  /// The manager's own rectangle, or none with an error line.
  RectTransform* GetRectTransform() const;

  /// The texts of the tips asked for since the previous call, oldest first (the last 512), each
  /// of which shows in its turn unless its screen goes first; clears the list.
  std::vector<std::string> TakeShownTips();
  /// The tip on screen, if any.
  MessageTipUI* ShownTip() const { return shownTip; }

 private:
  MessageTipUI* TakeView();
  bool IsTipView(const Component& component) const;
  /// The screen a tip asked for now answers.
  const Component* TipScreen() const;
  /// Hides the tip on screen, if it answers a screen other than `keep` (none: any).
  void HideShownTip(const Component* keep);
  void Release(const FlyTipData& data);
  /// A view that hid goes back to the free list.
  void TipHidden(MessageTipUI& view);
  /// Where the tip of `data` starts rising in `area`, in the canvas's units.
  Vector2 TipStart(MessageTipUI& view, const FlyTipData& data, const Rect& area) const;
  /// The place a tip of `screen` shown for `duration` seconds may take; the canvas's when the
  /// screen names none.
  Rect TipArea(const Component* screen, MessageTipUI& view, float duration) const;
  /// What a tip of `screen` must keep clear of for the control pressed last, when that is one
  /// of the screen's: its row or pop-up where that is small enough to leave room, then the
  /// control itself.
  std::vector<Rect> PressedAreas(const Component* screen) const;
  Rect CanvasRect() const;

  RecentNames shownTips;
  std::vector<MessageTipUI*> tipViews;     ///< every view made
  std::vector<const Component*> screens;   ///< the screens shown, the top one last (links)
  MessageTipUI* shownTip = nullptr;        ///< the tip on screen
  const Component* shownScreen = nullptr;  ///< the screen it answers
  double shownSince = 0;                   ///< game time it came up
};
