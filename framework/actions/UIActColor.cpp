/*
 * Supplies the colour tween for the base leaf's Play, which then sets its easing, duration and end
 * listener.
 */
#include "framework/actions/UIActColor.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenColor.h"

UITween& UIActColor::AddTween(GameObject& object) {
  m_tweenColor = &object.AddComponent<TweenColor>();
  m_tweenColor->from = m_startColor;
  m_tweenColor->to = m_endColor;
  return *m_tweenColor;
}

UITween* UIActColor::Tween() const { return m_tweenColor; }
