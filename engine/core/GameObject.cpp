/*
 * Drives the lifecycle hooks of a scene object's components as activation and destruction change.
 * A switch of the active flag first refreshes the cached hierarchy state down the subtree, then
 * compares it with the earlier state and sends Awake and OnEnable, or OnDisable, to the objects
 * affected. Destruction comes in steps: the object is flagged and noted with its scene, its hooks
 * are delivered once, and the scene frees it in a sweep.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

GameObject::GameObject(Scene& scene, std::string name)
    : objectTransform(*this), ownerScene(&scene), objectName(std::move(name)) {}

GameObject::~GameObject() {
  // Components go first, while the object they refer to still exists.
  componentList.clear();
}

std::string GameObject::Path() const {
  if (const Transform* p = objectTransform.parent()) return p->gameObject().Path() + "/" + objectName;
  return objectName;
}

void GameObject::MarkDestroyed() {
  // A repeated request stops here, so the same slot is not noted twice with the scene.
  if (destroyFlag) return;
  destroyFlag = true;
  ownerScene->NoteDestroyed(*this);
}

void GameObject::SetActive(bool active) {
  if (active == activeFlag) return;
  const bool wasActive = activeInHierarchy();
  activeFlag = active;
  // The cached flags of the whole subtree settle before the first hook runs, so a hook that asks
  // activeInHierarchy sees the new state.
  RefreshHierarchyActive();
  OnHierarchyActiveMaybeChanged(wasActive);
}

// A subtree whose root keeps its state was consistent before and stays so.
void GameObject::RefreshHierarchyActive() {
  const Transform* parent = objectTransform.parent();
  const bool now = activeFlag && (!parent || parent->gameObject().hierarchyActive);
  if (now == hierarchyActive) return;
  hierarchyActive = now;
  for (Transform* child : objectTransform.children()) child->gameObject().RefreshHierarchyActive();
}

void GameObject::OnHierarchyActiveMaybeChanged(bool wasActive) {
  const bool nowActive = activeInHierarchy();
  if (nowActive != wasActive) PropagateActive(nowActive);
}

// Awake runs for the whole tree before any OnEnable, as a newly activated prefab expects. A
// lone object (a beam taken from its pool) is its own tree and needs no list of it.
void GameObject::PropagateActive(bool nowActive) {
  if (nowActive && objectTransform.children().empty()) {
    RunAwakes();
    RunEnables();
    return;
  }
  if (nowActive) {
    std::vector<GameObject*> tree{this};
    // The list grows while it is walked, which puts parents before their children; a child whose
    // own flag is off is left out with everything below it.
    for (size_t i = 0; i < tree.size(); ++i) {
      for (Transform* child : tree[i]->objectTransform.children()) {
        if (child->gameObject().activeFlag) tree.push_back(&child->gameObject());
      }
    }
    for (GameObject* obj : tree) obj->RunAwakes();
    for (GameObject* obj : tree) obj->RunEnables();
    return;
  }
  for (auto& c : componentList) c->RunEnableChange(false);
  for (Transform* child : objectTransform.children()) {
    if (child->gameObject().activeFlag) child->gameObject().PropagateActive(false);
  }
}

// By index: a hook may add components to the object.
void GameObject::RunAwakes() {
  for (size_t i = 0; i < componentList.size(); ++i) componentList[i]->RunAwake();
}

void GameObject::RunEnables() {
  for (size_t i = 0; i < componentList.size(); ++i) {
    Component& c = *componentList[i];
    // Checked anew for each component, since an earlier OnEnable may have deactivated the object.
    if (c.enabled() && activeInHierarchy()) c.RunEnableChange(true);
  }
}

void GameObject::AttachComponent(std::unique_ptr<Component> component, Component::Hooks hooks,
                                 const void* classKey) {
  Component& c = *component;
  c.Attach(*this, attachCounter++, hooks, classKey);
  if (componentList.empty()) componentList.reserve(kUsualComponents);
  // The size before the push is the new component's index: a third component with trigger hooks
  // sets bit 2, value 4.
  if (hooks.triggers && componentList.size() < kMaskedComponents) triggerMask |= 1u << componentList.size();
  componentList.push_back(std::move(component));
  if ((hooks.update || hooks.lateUpdate) && Engine::Exists()) Engine::Get().JoinFrameLists(c);
  if (!activeInHierarchy()) return;
  c.RunAwake();
  if (c.enabled() && activeInHierarchy()) c.RunEnableChange(true);
}

void GameObject::SweepDestroyedComponents() {
  Engine& engine = Engine::Get();
  for (size_t i = 0; i < componentList.size(); ++i) {
    Component& c = *componentList[i];
    if (!c.destroyRequested()) continue;
    if (c.enableNotified()) c.RunEnableChange(false);
    if (c.awoken()) c.OnDestroy();
    engine.Timers().CancelAll(&c);
  }
  // Erasing shifts later indices, so the mask is rebuilt: with receivers at 0 and 2, removing
  // component 0 turns mask 5 into 2.
  std::erase_if(componentList, [](const auto& c) { return c->destroyRequested(); });
  RebuildTriggerMask();
}

void GameObject::RebuildTriggerMask() {
  triggerMask = 0;
  for (size_t i = 0; i < componentList.size() && i < kMaskedComponents; ++i) {
    if (componentList[i]->hasTriggerHooks()) triggerMask |= 1u << i;
  }
}

void GameObject::DeliverDestroy() {
  if (deliveredFlag) return;
  // Set before the hooks run, so a nested call from one of them returns at once.
  deliveredFlag = true;
  Engine& engine = Engine::Get();
  // OnDisable goes round the whole list before the first OnDestroy.
  for (auto& c : componentList) {
    if (c->enableNotified()) c->RunEnableChange(false);
  }
  for (auto& c : componentList) {
    if (c->awoken()) c->OnDestroy();
    engine.Timers().CancelAll(c.get());
  }
  engine.Tweens().KillAll(objectTransform);
}

void GameObject::PrepareReuse() {
  for (auto& c : componentList) c->OnReuse();
}
