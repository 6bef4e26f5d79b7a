#pragma once
#include <memory>

#include "engine/core/Component.h"

class UIAct;

/// Sits on a UI leaf's target object so that the leaf learns when the object is freed and
/// drops its links to it and to its tween.
class UIActTarget : public Component {
 public:
  explicit UIActTarget(std::weak_ptr<UIAct*> watcher) : leaf(std::move(watcher)) {}
  ~UIActTarget() override;

  /// The leaf lets go first (release): nobody is told any more.
  void Detach() { leaf.reset(); }

 private:
  std::weak_ptr<UIAct*> leaf;
};
