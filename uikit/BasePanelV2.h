#pragma once
#include <any>
#include <functional>

#include "engine/core/Component.h"
#include "framework/event/Event.h"
#include "engine/tween/TweenManager.h"

class Button;
class RectTransform;

/// Base of the game's pop-up panels: showing switches the main root on and grows the
/// animation root from its current scale to 1 with an overshoot; hiding shrinks it to 0, then
/// switches the main root off and runs the hide callback. Showing during the shrink grows the
/// panel back from where it is, and that hide's callback never runs.
///
/// A derived panel that overrides one Show overload brings the other back into view with
/// `using BasePanelV2::Show;`.
class BasePanelV2 : public Component {
 public:
  /// A hide callback; the panel does not own what it refers to.
  using BtnEventCallBack = std::function<void()>;

  RectTransform* mainRoot = nullptr;  ///< switched on while the panel is shown or animating
  RectTransform* aniRoot = nullptr;   ///< the object whose scale is animated
  float openScale = 1;  ///< aniRoot's scale once open: below 1 where the screen is too short for it
  Button* btnClose = nullptr;         ///< wired by each derived panel, not here
  Button* bgClose = nullptr;          ///< wired by each derived panel, not here
  BtnEventCallBack panelHideEvent;    ///< run after every completed hide; kept after it runs
  TweenHandle tw;                     ///< the scale animation running, if any

  float AniDurTime() const { return aniDurTime; }
  void SetAniDurTime(float seconds) { aniDurTime = seconds; }

  /// The panel's own rectangle, looked up once; none when its object has none.
  RectTransform* CurRectTransform();

  /// The engine starting the panel runs Init once; from then on the panel follows the language.
  void Start() override;
  void OnDestroy() override;
  /// Shows the panel's computed texts again in the current language (its fixed labels follow
  /// by themselves); called on every "language_change". Nothing by default.
  virtual void RefreshTexts() {}
  void OnLanguageChange(const std::any&, const KVEvent::Event&) { RefreshTexts(); }
  /// Wires the buttons (BtnEvent), then collapses the animation root to scale 0.
  virtual void Init();
  /// Wires nothing here; derived panels call it first, then add their handlers.
  virtual void BtnEvent() {}
  /// Show(), then keeps `onHideCallBack` as the hide callback (none clears it).
  virtual void Show(BtnEventCallBack onHideCallBack);
  virtual void Show();
  virtual void Hide();

  /// True while the main root is active itself (also while it opens or closes).
  bool IsShow() const;
  /// True from Hide() until the panel is shown again.
  bool IsClosing() const { return closing; }
  void SetAsFirst();
  void SetAsLast();

 private:
  void FinishHide();

  float aniDurTime = 0.8f;  ///< seconds of the open and close animations
  bool closing = false;
  RectTransform* curRectTransform = nullptr;
};
