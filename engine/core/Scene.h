#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneObjects.h"

struct Template;

/// A loaded scene: it owns its objects, in creation order.
class Scene {
 public:
  explicit Scene(std::string name) : sceneName(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return sceneName; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Builds `tpl` under `parent` (keeping the built object's world placement).
  GameObject& Instantiate(const Template& tpl, Transform* parent = nullptr);

  /// First active T in creation order, or none.
  template <class T>
  T* FindFirstActive() const {
    for (const auto& obj : objects) {
      if (obj->destroyRequested() || !obj->activeInHierarchy()) continue;
      for (const auto& c : obj->components()) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && c->enabled()) return t;
      }
    }
    return nullptr;
  }

  /// First object whose path ends with `suffix` at a name boundary ("a/b" matches "root/a/b").
  GameObject* FindByPathSuffix(const std::string& suffix, bool activeOnly = true) const;

  const SceneObjects& allObjects() const { return objects; }

  // Engine bookkeeping.
  std::unique_ptr<GameObject> Release(GameObject& object);
  void Adopt(std::unique_ptr<GameObject> object);
  /// Notes an object of this scene whose destruction was requested, for the next sweep.
  void NoteDestroyed(const GameObject& object) { doomedSlots.push_back(object.sceneSlot()); }
  /// Removes the objects whose destruction was requested (their hooks have already run).
  void SweepDestroyed();
  /// Requests destruction of every object and runs their OnDestroy, without freeing them yet.
  void DestroyAllObjects();
  void DestroyAllNow();

 private:
  std::string sceneName;
  SceneObjects objects;
  std::vector<size_t> doomedSlots;    // slots noted since the last sweep
  std::vector<size_t> sweepingSlots;  // the sweep's own, swapped with doomedSlots to keep both capacities
  // The sweep's own, kept for their storage: the objects it frees and their transforms.
  std::vector<std::unique_ptr<GameObject>> sweepDoomed;
  std::vector<Transform*> sweepLinks;
  Transform::UnlinkBuffers unlinkBuffers;
  uint64_t nextOrder = 0;  // rank of the next object to join, in creation order
};
