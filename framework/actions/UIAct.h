#pragma once
#include <memory>

#include "engine/tween/Easing.h"
#include "engine/ui/UITween.h"
#include "framework/actions/Act.h"

class Component;
class GameObject;
class RectTransform;
class UIActTarget;

/// Base of the leaves that animate one interface rectangle: each play adds a UI tween of the
/// leaf's kind to the target's object (in place of the leaf's previous one) and the leaf ends
/// when that tween does. The leaf does not own its target. When the target's object goes
/// away first, the leaf drops its links and a later play ends at once without animating.
class UIAct : public Act {
 public:
  ~UIAct() override;

  void SetEaseType(Ease ease) { easeType = ease; }
  void SetLoopStyle(LoopStyle style) { loopStyle = style; }

  void Play() override;
  /// Halts the tween where it stands; reports no end.
  void Stop() override;
  /// Destroys the tween and drops the target.
  void Release() override;

  RectTransform* target() const { return m_rectTransform; }

 protected:
  UIAct(RectTransform* rectTransform, float duration);

  /// Adds the leaf's kind of tween, with its start and end values, to `object` and keeps it.
  virtual UITween& AddTween(GameObject& object) = 0;
  /// The tween of the last play; none before the first or after a release.
  virtual UITween* Tween() const = 0;
  virtual void ForgetTween() = 0;
  /// Destroys the tween and lets go of the target; each leaf's destructor calls it, while the
  /// leaf's tween is still reachable.
  void DropTarget();

  Ease easeType = Ease::Linear;
  LoopStyle loopStyle = LoopStyle::Once;
  RectTransform* m_rectTransform;
  float m_duration;  ///< seconds

 private:
  friend class UIActTarget;

  void DestroyTween();
  void DropWatch();
  /// The target's object is being freed: its components, the tween included, go with it.
  void OnTargetGone();

  std::shared_ptr<UIAct*> selfLink;  // the tween's listener and the target's watcher reach us through it
  UIActTarget* targetWatch = nullptr;
};
