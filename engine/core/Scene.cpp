#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Template.h"

Scene::~Scene() { DestroyAllNow(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  auto owned = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& obj = *owned;
  obj.MoveToScene(*this, nextOrder++);
  objects.Add(std::move(owned));
  if (parent) obj.transform().SetParent(parent, false);
  return obj;
}

GameObject& Scene::Instantiate(const Template& tpl, Transform* parent) {
  GameObject& obj = CreateObject(tpl.name);
  obj.SetActive(false);
  if (tpl.build) tpl.build(obj);
  if (parent) obj.transform().SetParent(parent, true);
  obj.SetActive(tpl.activeOnCreate);
  return obj;
}

GameObject* Scene::FindByPathSuffix(const std::string& suffix, bool activeOnly) const {
  for (const auto& obj : objects) {
    if (obj->destroyRequested() || (activeOnly && !obj->activeInHierarchy())) continue;
    const std::string path = obj->Path();
    if (path.size() < suffix.size()) continue;
    const size_t start = path.size() - suffix.size();
    if (path.compare(start, suffix.size(), suffix) != 0) continue;
    if (start == 0 || path[start - 1] == '/') return obj.get();
  }
  return nullptr;
}

std::unique_ptr<GameObject> Scene::Release(GameObject& object) {
  if (objects.At(object.sceneSlot()) != &object) return nullptr;
  return objects.Take(object.sceneSlot());
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  GameObject& obj = *object;
  obj.MoveToScene(*this, nextOrder++);
  objects.Add(std::move(object));
  if (obj.destroyRequested()) NoteDestroyed(obj);
}

// Only the noted objects are visited, in scene order. One whose OnDestroy has not run yet
// (destroyed after this frame's OnDestroy pass) stays until the next sweep, so that it gets
// its OnDestroy and the engine's destroy queue never holds a freed object.
void Scene::SweepDestroyed() {
  std::vector<size_t>& slots = sweepingSlots;
  slots.swap(doomedSlots);
  std::sort(slots.begin(), slots.end());
  std::vector<std::unique_ptr<GameObject>>& doomed = sweepDoomed;
  for (size_t slot : slots) {
    GameObject* obj = objects.At(slot);
    if (!obj || !obj->destroyRequested()) continue;
    if (!obj->destroyDelivered()) {
      doomedSlots.push_back(slot);
      continue;
    }
    doomed.push_back(objects.Take(slot));
  }
  slots.clear();
  // Every link is cut before anything is freed, so no link outlives its target.
  std::vector<Transform*>& links = sweepLinks;
  links.clear();
  for (auto& obj : doomed) links.push_back(&obj->transform());
  Transform::UnlinkAll(links, unlinkBuffers);
  doomed.clear();
  // Slots noted while freeing must stay valid until the next sweep.
  if (doomedSlots.empty()) objects.CompactIfSparse();
}

void Scene::DestroyAllObjects() {
  for (size_t slot = 0; slot < objects.slotCount(); ++slot) {
    GameObject* obj = objects.At(slot);
    if (!obj) continue;
    obj->MarkDestroyed();
    obj->DeliverDestroy();
  }
}

void Scene::DestroyAllNow() {
  DestroyAllObjects();
  SweepDestroyed();
}
