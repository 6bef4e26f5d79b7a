/*
 * Adds a fresh position tween on each play and keeps its pointer, through which the base later
 * stops or destroys it.
 */
#include "framework/actions/UIActPosition.h"

#include "engine/core/GameObject.h"
#include "engine/ui/TweenPosition.h"

UITween& UIActPosition::AddTween(GameObject& object) {
  m_tweenPosition = &object.AddComponent<TweenPosition>();
  m_tweenPosition->from = m_startPosition;
  m_tweenPosition->to = m_endPosition;
  return *m_tweenPosition;
}

UITween* UIActPosition::Tween() const { return m_tweenPosition; }
