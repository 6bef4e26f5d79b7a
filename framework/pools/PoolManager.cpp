/*
 * Ties three pool groups to one holder object found in the scene. Init fills in only the groups
 * that are missing, so it can run again after Release, which destroys each group's scene objects
 * before freeing the group itself.
 */
#include "framework/pools/PoolManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

void PoolManager::Init() {
  GameObject* holder = Engine::Get().FindByPathSuffix("PoolManager");
  if (!holder) {
    Log::Error("PoolManager: the pool object \"PoolManager\" was not found");
    return;
  }
  m_root = &holder->transform();
  if (!ModelControler) ModelControler = std::make_unique<NodePoolCtrl>("Model", m_root);
  if (!EffectControler) EffectControler = std::make_unique<NodePoolCtrl>("Effect", m_root);
  if (!UIControler) UIControler = std::make_unique<NodePoolCtrl>("UI", m_root);
}

void PoolManager::Release() {
  for (auto* group : {&ModelControler, &EffectControler, &UIControler}) {
    if (*group) (*group)->Destroy();
    group->reset();
  }
}
