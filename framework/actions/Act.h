#pragma once
#include <functional>

#include "engine/time/Scheduler.h"

/// One timed action of an interface animation. A leaf overrides Play to start its work and
/// calls Finish when done; lists (ActSerial, ActParallel) play their children. Every action
/// can be delayed, stopped, finished and released, and reports its end through its finish
/// callback. Delayed starts run on the engine's timer scheduler. Main thread only.
class Act {
 public:
  using OnFinishCallBack = std::function<void(Act& act)>;

  Act() = default;
  Act(const Act&) = delete;
  Act& operator=(const Act&) = delete;
  /// Cancels a pending delayed start.
  virtual ~Act();

  /// Seconds between BeginPlay and Play.
  void SetDely(float delyTime) { m_delayTime = delyTime; }
  void SetFinishCallBack(OnFinishCallBack callBack) { m_finishCallBack = std::move(callBack); }

  /// How a parent starts a child: Play at once without a delay, else after the delay.
  void BeginPlay();
  virtual void Play();
  /// Cancels a pending delayed start; reports no end.
  virtual void Stop();
  /// Reports the end once: runs the finish callback with this action.
  virtual void Finish();
  /// Once: drops the finish callback and the pending start, resets the delay.
  virtual void Release();

  bool finished() const { return m_finish; }
  bool released() const { return m_release; }
  float delayTime() const { return m_delayTime; }

 protected:
  OnFinishCallBack m_finishCallBack;
  TimerHandle m_timer;  ///< the delayed start; a default handle when none is pending
  float m_delayTime = 0;
  bool m_finish = false;
  bool m_release = false;

 private:
  void CancelTimer();
};
