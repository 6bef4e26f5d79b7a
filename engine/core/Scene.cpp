#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Template.h"

Scene::~Scene() { DestroyAllNow(); }

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& obj = *objects.back();
  obj.MoveToScene(*this, nextOrder++);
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
  auto it = std::find_if(objects.begin(), objects.end(), [&](auto& o) { return o.get() == &object; });
  if (it == objects.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  objects.erase(it);
  return owned;
}

void Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->MoveToScene(*this, nextOrder++);
  objects.push_back(std::move(object));
}

void Scene::SweepDestroyed() {
  std::vector<std::unique_ptr<GameObject>> doomed;
  auto keep = std::stable_partition(objects.begin(), objects.end(),
                                    [](auto& o) { return !o->destroyRequested(); });
  std::move(keep, objects.end(), std::back_inserter(doomed));
  objects.erase(keep, objects.end());
  // Every link is cut before anything is freed, so no link outlives its target.
  for (auto& obj : doomed) obj->transform().Unlink();
  doomed.clear();
}

void Scene::DestroyAllObjects() {
  for (size_t i = 0; i < objects.size(); ++i) {
    objects[i]->MarkDestroyed();
    objects[i]->DeliverDestroy();
  }
}

void Scene::DestroyAllNow() {
  DestroyAllObjects();
  SweepDestroyed();
}
