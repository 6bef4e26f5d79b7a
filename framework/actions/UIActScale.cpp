/*
 * Builds the scale tween for a play, widening each single factor to all three axes: 0.5 becomes
 * (0.5, 0.5, 0.5).
 */
#include "framework/actions/UIActScale.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenScale.h"

UITween& UIActScale::AddTween(GameObject& object) {
  m_tweenScale = &object.AddComponent<TweenScale>();
  m_tweenScale->from = Vector3::One() * m_startScale;
  m_tweenScale->to = Vector3::One() * m_endScale;
  // Only this leaf hears the tween's end.
  m_tweenScale->onFinished = UIEvent<>{};
  return *m_tweenScale;
}

UITween* UIActScale::Tween() const { return m_tweenScale; }
