#pragma once
#include "framework/actions/UIAct.h"

class TweenScale;

/// Scales the target evenly on all three axes from one factor to another.
class UIActScale : public UIAct {
 public:
  UIActScale(RectTransform* rectTransform, float startScale, float endScale, float duration)
      : UIAct(rectTransform, duration), m_startScale(startScale), m_endScale(endScale) {}
  /// Takes its tween off the target.
  ~UIActScale() override { DropTarget(); }

  TweenScale* tween() const { return m_tweenScale; }

 protected:
  UITween& AddTween(GameObject& object) override;
  UITween* Tween() const override;
  void ForgetTween() override { m_tweenScale = nullptr; }

 private:
  float m_startScale;
  float m_endScale;
  TweenScale* m_tweenScale = nullptr;  ///< the tween of the last play
};
