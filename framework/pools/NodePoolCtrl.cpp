/*
 * Creates pools by name on first request, hangs their roots under one group object and releases
 * them singly or together.
 */
#include "framework/pools/NodePoolCtrl.h"

#include "engine/core/Engine.h"

NodePoolCtrl::NodePoolCtrl(std::string name, Transform* parent) : m_name(std::move(name)) {
  Scene& scene = parent ? parent->gameObject().scene() : Engine::Get().ActiveScene();
  m_root = &scene.CreateObject(m_name, parent).transform();
  m_root->SetLocalPosition(Vector3::Zero());
}

NodePool* NodePoolCtrl::GetPool(const std::string& name) {
  if (name.empty()) return nullptr;
  auto& pool = m_poolDic[name];
  if (!pool) pool = std::make_unique<NodePool>(name, this, m_root);
  return pool.get();
}

void NodePoolCtrl::ReleasePool(const std::string& resource) {
  auto it = m_poolDic.find(resource);
  if (it == m_poolDic.end()) return;
  // Must come before the erase: dropping a NodePool does not destroy its scene objects.
  it->second->Release();
  m_poolDic.erase(it);
}

void NodePoolCtrl::ReleaseAll() {
  for (auto& [name, pool] : m_poolDic) pool->Release();
  m_poolDic.clear();
}

void NodePoolCtrl::Destroy() {
  ReleaseAll();
  // m_root keeps pointing at the destroyed object, so the group must not be used afterwards.
  Engine::Get().Destroy(m_root->gameObject());
}
