#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeKey.h"

class Scene;

/// A node of a scene: a name, a transform, an active flag, a layer and components.
/// Objects are owned by their scene; everything else holds plain links.
/// The flags, the layer and the transform's placement and parent link come first and share
/// the object's first cache line: the physics step reads exactly these for every body.
class alignas(64) GameObject {
  bool activeFlag = true;
  bool hierarchyActive = true;
  bool destroyFlag = false;
  bool deliveredFlag = false;

 public:
  int layer = 0;

 private:
  Transform objectTransform;

 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();
  static void* operator new(std::size_t size) { return BlockPool::Allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { BlockPool::Release(block, size); }

  const std::string& name() const { return objectName; }
  void SetName(std::string name) { objectName = std::move(name); }
  /// Names from the root down, joined with "/".
  std::string Path() const;

  Transform& transform() { return objectTransform; }
  const Transform& transform() const { return objectTransform; }
  Scene& scene() const { return *ownerScene; }
  /// `order` ranks the object among its new scene's objects.
  void MoveToScene(Scene& scene, uint64_t order) {
    ownerScene = &scene;
    orderInScene = order;
  }
  uint64_t sceneOrder() const { return orderInScene; }
  /// Place in its scene's object list, kept by that list.
  size_t sceneSlot() const { return slotInScene; }
  void SetSceneSlot(size_t slot) { slotInScene = slot; }

  bool activeSelf() const { return activeFlag; }
  /// Its own flag and every ancestor's, kept up to date by SetActive and re-parenting.
  bool activeInHierarchy() const { return hierarchyActive; }
  void SetActive(bool active);

  bool destroyRequested() const { return destroyFlag; }
  bool destroyDelivered() const { return deliveredFlag; }
  /// Flags the object and notes it with its scene for the end-of-frame sweep.
  void MarkDestroyed();

  /// Adds a component; Awake and OnEnable run at once when the object is active.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;
    AttachComponent(std::move(owned), {Overrides<&T::Start, &Component::Start>(),
                                       Overrides<&T::Update, &Component::Update>(),
                                       Overrides<&T::LateUpdate, &Component::LateUpdate>(),
                                       Overrides<&T::OnTriggerEnter2D, &Component::OnTriggerEnter2D>() ||
                                           Overrides<&T::OnTriggerExit2D, &Component::OnTriggerExit2D>()},
                    TypeKey<T>());
    return component;
  }

  /// First component of type T (or derived from it), in order of addition.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : componentList) {
      if constexpr (std::is_final_v<T>) {
        // Nothing derives from a final class, so its exact type answers what a cast would,
        // at a fraction of the cost on lookups made every frame.
        if (c->typeKey() == TypeKey<T>()) return static_cast<T*>(c.get());
      } else if (auto* t = dynamic_cast<T*>(c.get())) {
        return t;
      }
    }
    return nullptr;
  }

  /// First T on this object or a descendant (depth first); inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* own = GetComponent<T>()) return own;
    for (Transform* child : objectTransform.children()) {
      if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return componentList; }
  /// The object's rectangle (RectTransform) when it has one, kept here by that component so
  /// that laying out an interface tree reaches a child's rectangle without searching.
  Component* rectComponent() const { return rectLink; }
  void SetRectComponent(Component* rect) { rectLink = rect; }
  /// Whether components()[index] handles trigger events; read from the object alone, so that
  /// delivering a beam's contacts does not visit its components that ignore them.
  bool ReceivesTriggers(size_t index) const { return index >= kMaskedComponents || (triggerMask >> index & 1u) != 0; }
  /// The first index from `from` on whose component handles trigger events (it may be past
  /// the last component), found from the object's mask without visiting the others.
  size_t NextTriggerReceiver(size_t from) const {
    if (from >= kMaskedComponents) return from;
    const uint32_t ahead = triggerMask & (~0u << from);
    return ahead ? static_cast<size_t>(__builtin_ctz(ahead)) : kMaskedComponents;
  }

  // Engine bookkeeping: lifecycle calls when the object's place in an active tree changes.
  void OnHierarchyActiveMaybeChanged(bool wasActive);
  /// Works out activeInHierarchy again for this object and, where it changed, its descendants.
  void RefreshHierarchyActive();
  /// Removes the components whose destruction was requested, after their OnDisable and
  /// OnDestroy.
  void SweepDestroyedComponents();
  /// Runs OnDisable and OnDestroy and cancels the object's delayed calls and tweens, once.
  void DeliverDestroy();
  /// Before an inactive object kept in a pool is activated again as a new one: OnReuse on
  /// each of its components, in order.
  void PrepareReuse();

 private:
  // Whether a class's hook differs from the base one: name lookup finds the hook in the most
  // derived class that declares it.
  template <auto Hook, auto BaseHook>
  static constexpr bool Overrides() {
    return !std::is_same_v<decltype(Hook), decltype(BaseHook)>;
  }
  // Room reserved with the first component, so that a typical object grows its list once.
  static constexpr size_t kUsualComponents = 4;
  // Components past this many count as trigger receivers (their flags do not fit the mask).
  static constexpr size_t kMaskedComponents = 32;
  void AttachComponent(std::unique_ptr<Component> component, Component::Hooks hooks, const void* classKey);
  void RebuildTriggerMask();
  void PropagateActive(bool nowActive);
  void RunAwakes();
  void RunEnables();

  Scene* ownerScene;
  uint64_t orderInScene = 0;
  size_t slotInScene = 0;
  uint32_t attachCounter = 0;
  std::string objectName;
  std::vector<std::unique_ptr<Component>> componentList;
  uint32_t triggerMask = 0;  // bit i: componentList[i] has trigger hooks
  Component* rectLink = nullptr;
};
