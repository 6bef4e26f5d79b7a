#pragma once
#include <deque>
#include <optional>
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
  static constexpr double kFlyTipInterval = 0.3;  ///< seconds between two queued tips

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

  /// Queues a floating message that stays `durTime` seconds; with the loop idle it shows in
  /// this frame, otherwise one queued tip is released every kFlyTipInterval seconds. Tips rise
  /// clear of the control pressed last (and of its row or pop-up where there is room) and never
  /// over one another.
  void ShowFlyTip(const std::string& tip, float durTime, TextMarkup markup = TextMarkup::Rich);
  /// Releases the next queued tip and schedules the next step, or stops when none is left.
  void ShowFlyTipRepeat();
  void ShowOneBtnBox(const std::string& content, const std::string& btnText, BasePanelUI::BtnEventCallBack callBack);
  void ShowTwoBtnBox(const std::string& content, const std::string& okText, const std::string& cancelText,
                     BasePanelUI::BtnEventCallBack okCallBack, BasePanelUI::BtnEventCallBack cancelCallBack);
  /// The sprite "UI/Art/ICON/" + iconName, or an empty sprite with an error line.
  Sprite GetGameIcon(const std::string& iconName) const;
  /// The manager's own rectangle, or none with an error line.
  RectTransform* GetRectTransform() const;

  /// The texts of the tips shown since the previous call, oldest first (the last 512); clears the list.
  std::vector<std::string> TakeShownTips();

 private:
  MessageTipUI* TakeView();
  /// Where a tip shown for `duration` seconds starts rising, in the canvas's units.
  Vector2 TipStart(MessageTipUI& view, float duration) const;
  /// What the tip must keep clear of for the control pressed last: its row or pop-up where that
  /// is small enough to leave room, then the control itself.
  std::vector<Rect> PressedAreas() const;
  /// What is left of the paths of the tips being shown, but for those starting at `apartFrom`.
  std::vector<Rect> LivePaths(std::optional<Vector2> apartFrom) const;
  Rect CanvasRect() const;

  RecentNames shownTips;
  std::vector<MessageTipUI*> tipViews;  ///< every view made
  MessageTipUI* newestTip = nullptr;    ///< the view shown last
};
