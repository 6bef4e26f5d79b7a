#pragma once
#include "engine/core/Component.h"
#include "engine/tween/TweenManager.h"

/// How a prop answers the player, on the object that carries its pictures and label (never on
/// the prop's own object, whose place beams and slots go by): a pop when it merges, a grow into
/// its slot when it is bought, a shake when a drop is refused and it is back home. With reduced
/// motion asked for, it keeps still.
class PropFeedback : public Component {
 public:
  static constexpr float kPopScale = 1.2f;    ///< the pop's largest scale
  static constexpr float kPopTime = 0.25f;    ///< seconds of a pop
  static constexpr float kShakeReach = 0.08f;  ///< of the prop's size, to each side
  static constexpr float kShakeStep = 0.05f;  ///< seconds of each swing

  float size = 1;  ///< world units across the prop, for the shake's reach

  /// The merged prop swells and settles back.
  void Pop();
  /// A bought prop grows into its slot.
  void GrowIn();
  /// A refused drop: a short shake to either side.
  void Shake();

 private:
  bool Still() const;
  void Swing(int swingsLeft);
  void Settle();

  TweenHandle running;
};
