#pragma once
#include "engine/core/Math.h"
#include "framework/actions/UIAct.h"

class TweenPosition;

/// Moves the target's anchored position from one point to another.
class UIActPosition : public UIAct {
 public:
  UIActPosition(RectTransform* rectTransform, Vector3 startPosition, Vector3 endPosition, float duration)
      : UIAct(rectTransform, duration), m_startPosition(startPosition), m_endPosition(endPosition) {}
  /// Takes its tween off the target.
  ~UIActPosition() override { DropTarget(); }

  TweenPosition* tween() const { return m_tweenPosition; }

 protected:
  UITween& AddTween(GameObject& object) override;
  UITween* Tween() const override;
  void ForgetTween() override { m_tweenPosition = nullptr; }

 private:
  Vector3 m_startPosition;
  Vector3 m_endPosition;
  TweenPosition* m_tweenPosition = nullptr;  ///< the tween of the last play
};
