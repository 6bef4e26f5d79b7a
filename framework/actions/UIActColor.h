#pragma once
#include "engine/core/Math.h"
#include "framework/actions/UIAct.h"

class TweenColor;

/// Fades the colour of the target's graphic from one colour to another.
class UIActColor : public UIAct {
 public:
  UIActColor(RectTransform* rectTransform, Color startColor, Color endColor, float duration)
      : UIAct(rectTransform, duration), m_startColor(startColor), m_endColor(endColor) {}
  /// Takes its tween off the target.
  ~UIActColor() override { DropTarget(); }

  TweenColor* tween() const { return m_tweenColor; }

 protected:
  UITween& AddTween(GameObject& object) override;
  UITween* Tween() const override;
  void ForgetTween() override { m_tweenColor = nullptr; }

 private:
  Color m_startColor;
  Color m_endColor;
  TweenColor* m_tweenColor = nullptr;  ///< the tween of the last play
};
