/*
 * Reuses scene objects first in, first out: Recycle deactivates and parks them under a root made
 * on demand, Get reactivates the one waiting longest.
 */
#include "framework/pools/NodePool.h"

#include <algorithm>

#include "engine/core/Engine.h"

NodePool::NodePool(std::string name, NodePoolCtrl* poolCtrl, Transform* rootParent) {
  if (name.empty()) return;
  m_name = std::move(name);
  m_poolCtrl = poolCtrl;
  m_rootParent = rootParent;
}

Transform& NodePool::Root() {
  if (!m_root) {
    Scene& scene = m_rootParent ? m_rootParent->gameObject().scene() : Engine::Get().ActiveScene();
    m_root = &scene.CreateObject(m_name, m_rootParent).transform();
    m_root->SetLocalPosition(Vector3::Zero());
  }
  return *m_root;
}

void NodePool::Recycle(GameObject* gameObject) {
  if (!gameObject) return;
  // A second entry for one object would let Get hand it to two callers.
  if (std::find(m_nodeList.begin(), m_nodeList.end(), gameObject) != m_nodeList.end()) return;
  // Checked before the add, so with size 10 an eleventh idle object is still kept and a twelfth is
  // destroyed.
  if (idleCount() > m_size) {
    Engine::Get().Destroy(*gameObject);
    return;
  }
  gameObject->SetActive(false);
  gameObject->transform().SetParent(&Root(), false);
  m_nodeList.push_back(gameObject);
}

GameObject* NodePool::Get() {
  if (m_nodeList.empty()) return nullptr;
  GameObject* oldest = m_nodeList.front();
  m_nodeList.erase(m_nodeList.begin());
  oldest->SetActive(true);
  return oldest;
}

void NodePool::Release() {
  for (GameObject* idle : m_nodeList) Engine::Get().Destroy(*idle);
  m_nodeList.clear();
  if (m_root) Engine::Get().Destroy(m_root->gameObject());
  // Cleared so that the next Root() makes a new object.
  m_root = nullptr;
}
