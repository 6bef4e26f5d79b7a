/*
 * Runs an action's life: BeginPlay calls Play at once or through an engine timer, Finish reports
 * the end once per play, and Release drops the callback and the timer.
 */
#include "framework/actions/Act.h"

#include "engine/core/Engine.h"

Act::~Act() { CancelTimer(); }

void Act::CancelTimer() {
  // An action can be destroyed after the engine, so its existence is checked before the timers are
  // asked.
  if (m_timer != TimerHandle{} && Engine::Exists() && Engine::Get().Timers().IsActive(m_timer)) {
    Engine::Get().Timers().Cancel(m_timer);
  }
  m_timer = {};
}

void Act::BeginPlay() {
  CancelTimer();
  if (m_delayTime <= 0) {
    Play();
    return;
  }
  // The callback holds `this`; the destructor's CancelTimer keeps it from running on a freed
  // action.
  m_timer = Engine::Get().Timers().Schedule(nullptr, "Act.BeginPlay", m_delayTime, [this] {
    m_timer = {};
    Play();
  });
}

void Act::Play() {
  m_finish = false;
  m_release = false;
}

void Act::Stop() { CancelTimer(); }

void Act::Finish() {
  if (m_finish) return;
  m_finish = true;
  // A copy, so that a callback that releases this action does not free the callback it runs.
  if (OnFinishCallBack callBack = m_finishCallBack) callBack(*this);
}

void Act::Release() {
  if (m_release) return;
  m_finishCallBack = nullptr;
  CancelTimer();
  m_release = true;
  m_delayTime = 0;
}
