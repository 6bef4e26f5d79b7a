#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/pools/NodePool.h"

class Transform;

/// A named group of scene-object pools under one root object; it owns its pools.
class NodePoolCtrl {
 public:
  /// Makes the group's root: an empty object named `name` at the origin of `parent`.
  NodePoolCtrl(std::string name, Transform* parent);
  NodePoolCtrl(const NodePoolCtrl&) = delete;
  NodePoolCtrl& operator=(const NodePoolCtrl&) = delete;

  const std::string& name() const { return m_name; }
  Transform& root() const { return *m_root; }

  /// The pool registered under `name`, made on first request; none for an empty name.
  NodePool* GetPool(const std::string& name);
  /// Releases `pool`'s objects; it stays registered.
  void ReleasePool(NodePool& pool) { pool.Release(); }
  /// Releases and unregisters the pool registered under `resource`, if any.
  void ReleasePool(const std::string& resource);
  /// Releases and unregisters every pool.
  void ReleaseAll();
  /// Releases every pool and destroys the group's root.
  void Destroy();

 private:
  std::string m_name;
  Transform* m_root;
  std::map<std::string, std::unique_ptr<NodePool>> m_poolDic;
};
