#pragma once
#include "framework/actions/ActList.h"

/// Plays its children one after another: each starts when the one before reports its end, and
/// the list reports its own end after the last (at once when it has none).
class ActSerial : public ActList {
 public:
  void Play() override;
  /// Stops the current child and every later one; reports no end.
  void Stop() override;
  void Finish() override;
  /// Releases and drops every child.
  void Release() override;
  void OnChildActFinishCallBack(Act& act) override;

  int curIndex() const { return m_curIndex; }

 private:
  void PlayNextAct();

  int m_curIndex = 0;  ///< index of the child now playing
};
