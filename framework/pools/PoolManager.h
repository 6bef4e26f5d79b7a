#pragma once
#include <memory>

#include "framework/Singleton.h"
#include "framework/pools/NodePoolCtrl.h"

class Transform;

/// The scene-object pools of a scene, in three groups ("Model", "Effect", "UI") under the
/// scene object "PoolManager". The groups exist once Init has run.
class PoolManager : public Singleton<PoolManager> {
 public:
  static constexpr int NodePoolSize = 10;

  /// Finds the object "PoolManager" and makes the missing groups under it; logs an error and
  /// does nothing when the scene has no such object.
  void Init();
  /// Destroys every group.
  void Release();

  Transform* root() const { return m_root; }

  std::unique_ptr<NodePoolCtrl> ModelControler;
  std::unique_ptr<NodePoolCtrl> EffectControler;
  std::unique_ptr<NodePoolCtrl> UIControler;

 private:
  Transform* m_root = nullptr;
};
