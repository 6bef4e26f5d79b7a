#pragma once
#include "engine/core/Component.h"
#include "engine/tween/Easing.h"
#include "engine/ui/UIEvent.h"

enum class LoopStyle { Once, Loop, PingPong };

/// Base of the interface tweens: a value moves from `from` to `to` over `duration` seconds of
/// game time along an easing curve. The tween runs while the component is enabled. Once stops
/// at the end, disables itself and runs onFinished; Loop starts over; PingPong turns back at
/// each end. Playing reverse runs from `to` back to `from`.
class UITween : public Component {
 public:
  float duration = 1;
  Ease easeType = Ease::Linear;
  LoopStyle loopStyle = LoopStyle::Once;
  UIEvent<> onFinished;

  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  /// Runs from where the tween stands in the given direction (enabling the component).
  void Play(bool forward);
  /// Back to the start of the current direction, showing the start value at once.
  void ResetToBeginning();
  /// Shows the value at `factor` (0 from, 1 to) of the way.
  void Sample(float factor);
  bool isPlaying() const { return isActiveAndEnabled(); }

  void Update() override;

 protected:
  /// Puts the value at eased progress t (beyond 0..1 for overshooting curves) on the target.
  virtual void Apply(float t) = 0;

 private:
  float factor = 0;
  int direction = 1;
};
