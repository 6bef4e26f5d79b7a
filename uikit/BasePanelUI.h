#pragma once
#include <any>
#include <functional>

#include "engine/core/Component.h"
#include "framework/event/Event.h"

class Button;
class RectTransform;

/// Base of the panels that show and hide by switching their root object on and off: the main
/// screen and every shell dialog. The panel's own object stays active, so its delayed calls
/// and listeners keep working while it is hidden.
///
/// A derived panel that overrides one Show overload brings the others back into view with
/// `using BasePanelUI::Show;`.
class BasePanelUI : public Component {
 public:
  /// A hide callback; the panel does not own what it refers to.
  using BtnEventCallBack = std::function<void()>;

  RectTransform* rootRect = nullptr;  ///< switched on to show the panel, off to hide it
  Button* closeBtn = nullptr;         ///< may be none; a click hides the panel
  BtnEventCallBack panelHideEvent;    ///< run after every hide; kept after it runs

  /// The panel's own rectangle, looked up once; none when its object has none.
  RectTransform* CurRectTransform();

  /// The engine starting the panel runs Init once; from then on the panel follows the language.
  void Start() override;
  void OnDestroy() override;
  /// Shows the panel's computed texts again in the current language (its fixed labels follow
  /// by themselves); called on every "language_change". Nothing by default.
  virtual void RefreshTexts() {}
  void OnLanguageChange(const std::any&, const KVEvent::Event&) { RefreshTexts(); }
  /// Wires the buttons (BtnEvent).
  virtual void Init();
  /// Wires closeBtn to Hide. Derived panels call this first, then add their own handlers.
  virtual void BtnEvent();
  /// Show(), then keeps `onHideCallBack` as the hide callback (none clears it).
  virtual void Show(BtnEventCallBack onHideCallBack);
  virtual void Show();
  /// Switches the root off, then runs the hide callback if one is kept.
  virtual void Hide();
  /// Closes the panel for good: switches the root off, then OnRealse.
  virtual void OnClose();
  /// Destroys the panel's object.
  virtual void OnRealse();

  /// True while the root object is active itself.
  bool IsShow() const;
  /// Moves the panel's rectangle behind / in front of its siblings.
  void SetAsFirst();
  void SetAsLast();

 protected:
  BasePanelUI() = default;

 private:
  void NoteShown();
  void NoteHidden();

  RectTransform* curRectTransform = nullptr;
};
