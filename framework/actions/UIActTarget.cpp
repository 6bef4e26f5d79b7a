/*
 * Reports the target's destruction to the leaf, unless detached or gone.
 */
#include "framework/actions/UIActTarget.h"

#include "framework/actions/UIAct.h"

UIActTarget::~UIActTarget() {
  if (auto watcher = leaf.lock()) (*watcher)->OnTargetGone();
}
