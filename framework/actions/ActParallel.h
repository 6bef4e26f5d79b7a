#pragma once
#include <vector>

#include "framework/actions/ActList.h"

/// Plays all its children at once and reports its end when every child has (at once when it
/// has none).
class ActParallel : public ActList {
 public:
  void Play() override;
  /// Stops every child still running; reports no end.
  void Stop() override;
  void Finish() override;
  /// Releases and drops every child.
  void Release() override;
  void OnChildActFinishCallBack(Act& act) override;

 private:
  std::vector<Act*> m_finishChildAct;  ///< the children that have ended in this play
};
