#pragma once
#include <vector>

#include "engine/core/Math.h"

class GameObject;

/// Placement of a game object: local position, rotation (Euler angles in degrees, only z turns
/// the 2-D picture), scale and the parent link. Children are links; the scene owns the objects.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner; }

  Vector3 localPosition;
  Vector3 localEulerAngles;
  Vector3 localScale = Vector3::One();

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

  /// Cuts every parent and child link of `doomed` without lifecycle calls; used just before
  /// they are freed together. Each parent that keeps children is filtered once.
  static void UnlinkAll(const std::vector<Transform*>& doomed);

 private:
  void DetachFromParent();
  /// Drops the links in `sortedGone` (sorted by address) from this transform's children.
  void RemoveChildren(const std::vector<Transform*>& sortedGone);

  // The parent link follows the placement: together they fit in the owner's first cache line.
  Transform* parentLink = nullptr;
  GameObject* owner;
  std::vector<Transform*> childLinks;
};
