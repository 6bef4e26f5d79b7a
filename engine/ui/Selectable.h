#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandlers.h"
#include "engine/render/Sprite.h"

class Graphic;

enum class SelectionTransition { None, ColorTint, SpriteSwap };

/// Tints for the looks of a selectable; they multiply the target graphic's own colour.
struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

/// Pictures for the looks of a selectable; an empty one keeps the image's own sprite.
struct SpriteState {
  Sprite highlightedSprite;
  Sprite pressedSprite;
  Sprite disabledSprite;
};

/// Base of the interactive widgets: it tracks whether the pointer is over it and pressing it,
/// and shows the matching look (normal, highlighted, pressed, disabled) on its target graphic
/// (by default the graphic on its own object). Not interactable, disabled or inactive, it is
/// disabled and ignores input. Derived widgets that override a hook call this base's.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };

  ~Selectable() override;

  bool interactable = true;
  SelectionTransition transition = SelectionTransition::ColorTint;
  ColorBlock colors;
  SpriteState spriteState;
  Graphic* targetGraphic = nullptr;

  bool IsInteractable() const { return interactable && isActiveAndEnabled(); }
  State CurrentState() const;
  /// Puts the current look on the target graphic (also done every frame).
  void ApplyTransition();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void OnSelect() override {}
  void OnDeselect() override {}

 private:
  void ShowLook(State state);

  bool pointerInside = false;
  bool pointerDown = false;
};
