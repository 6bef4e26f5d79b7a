#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

class GameObject;

/// Placement of a game object: local position, rotation (Euler angles in degrees, only z turns
/// the 2-D picture), scale and the parent link. Children are links; the scene owns the objects.
/// Every change of the placement goes through a setter, which counts it in placementVersion of
/// the transform and of its descendants, so that what is worked out from a world placement
/// (a collider's world box) can be kept until it changes.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner; }

  // An equal value (a zero of the other sign included) leaves the version as it was.
  const Vector3& localPosition() const { return ownPosition; }
  void SetLocalPosition(Vector3 value) { Place(ownPosition, value); }
  const Vector3& localEulerAngles() const { return ownEulerAngles; }
  void SetLocalEulerAngles(Vector3 value) { Place(ownEulerAngles, value); }
  const Vector3& localScale() const { return ownScale; }
  void SetLocalScale(Vector3 value) { Place(ownScale, value); }
  /// Moves on whenever the world placement may have changed: its own local placement, an
  /// ancestor's, or the parent. Equal values mean an unchanged world placement.
  uint32_t placementVersion() const { return version; }

  Vector3 position() const;  ///< world position
  void SetPosition(Vector3 world);
  float rotationZ() const;  ///< world rotation about z in degrees
  Vector3 lossyScale() const;

  Transform* parent() const { return parentLink; }
  /// Re-parents; with keepWorld the world placement stays as it was.
  void SetParent(Transform* newParent, bool keepWorld = true);
  const std::vector<Transform*>& children() const { return childLinks; }
  int childCount() const { return static_cast<int>(childLinks.size()); }
  Transform* GetChild(int index) const { return childLinks.at(static_cast<size_t>(index)); }
  /// Place among the parent's children, which decides drawing and hit-testing order.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// First descendant whose path relative to this transform is `path` ("a/b").
  Transform* Find(const char* path) const;

  /// World point of a local point of this transform.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  /// What UnlinkAll works in, kept by its caller so that sweeping allocates nothing.
  struct UnlinkBuffers {
    std::vector<Transform*> sorted, orphans, gone;
    std::vector<std::pair<Transform*, Transform*>> leaving;  // (surviving parent, doomed child)
  };
  /// Cuts every parent and child link of `doomed` without lifecycle calls; used just before
  /// they are freed together. Each parent that keeps children is filtered once.
  static void UnlinkAll(const std::vector<Transform*>& doomed, UnlinkBuffers& buffers);

 private:
  void DetachFromParent();
  void Place(Vector3& field, Vector3 value) {
    const bool moved = value != field;
    field = value;
    if (moved) PlacementChanged();
  }
  /// The world placement of this transform and of its descendants changed.
  void PlacementChanged() {
    ++version;
    if (!childLinks.empty()) ChildrenPlacementChanged();
  }
  void ChildrenPlacementChanged();
  /// Drops the links in `sortedGone` (sorted by address) from this transform's children.
  void RemoveChildren(const std::vector<Transform*>& sortedGone);

  // The placement, its version and the parent link fit in the owner's first cache line.
  Vector3 ownPosition;
  Vector3 ownEulerAngles;
  Vector3 ownScale = Vector3::One();
  uint32_t version = 0;
  Transform* parentLink = nullptr;
  GameObject* owner;
  std::vector<Transform*> childLinks;
};
