#pragma once
#include <string>
#include <vector>

#include "engine/core/Template.h"
#include "framework/Util.h"

class GameObject;
class Transform;
class NodePoolCtrl;

/// A named pool of idle scene objects kept inactive under the pool's root object. The pool
/// holds links; the objects stay the scene's. An idle object must not be destroyed by anyone
/// but the pool.
class NodePool {
 public:
  /// With an empty name the pool is left unset and never used.
  NodePool(std::string name, NodePoolCtrl* poolCtrl, Transform* rootParent);

  const std::string& name() const { return m_name; }
  int Size() const { return m_size; }
  void SetSize(int size) { m_size = size; }
  /// Parent of the idle objects: an empty object named after the pool, made under the root
  /// parent on first use.
  Transform& Root();
  void SetRoot(Transform* root) { m_root = root; }

  /// Keeps `gameObject` idle (inactive, under Root, its local placement kept), or destroys it
  /// when the pool already holds more than Size() idle objects. None, or an object already
  /// idle here, is ignored.
  void Recycle(GameObject* gameObject);
  /// The oldest idle object, taken out of the pool and activated; none when the pool is empty.
  GameObject* Get();
  /// The component T of an idle object taken with Get, or of a new object built from `tpl`
  /// under Root with Util::CreateItem when the pool is empty.
  template <class T>
  T* Get(const Template& tpl) {
    if (GameObject* idle = Get()) return idle->GetComponent<T>();
    return Util::CreateItem<T>(tpl, &Root());
  }
  /// Destroys every idle object and the root.
  void Release();

  int idleCount() const { return static_cast<int>(m_nodeList.size()); }
  NodePoolCtrl* poolCtrl() const { return m_poolCtrl; }

 private:
  std::string m_name;
  int m_size = 10;
  NodePoolCtrl* m_poolCtrl = nullptr;
  Transform* m_root = nullptr;
  Transform* m_rootParent = nullptr;
  std::vector<GameObject*> m_nodeList;  ///< idle objects, oldest first
};
