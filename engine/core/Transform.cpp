/*
 * Computes world placement by walking parent links and keeps the two-way links between parents and
 * children consistent. World values are worked out on each request, not stored; a version counter
 * passed down the tree tells callers when a result they kept is stale. Re-parenting changes the
 * links first, then placement and active state, and runs hooks last. Bulk unlinking handles
 * transforms about to be freed, and updates the survivors once no link to a doomed one remains.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"

namespace {

Vector3 RotateZ(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  const double r = degrees * std::numbers::pi / 180.0;
  const double c = std::cos(r), s = std::sin(r);
  return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c), v.z};
}

Vector3 Mul(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

Vector3 Div(Vector3 a, Vector3 b) {
  // A zero scale has no inverse; that axis becomes 0 instead of an infinity or NaN that would
  // spread into stored positions.
  auto safe = [](float n, float d) { return d == 0 ? 0.0f : n / d; };
  return {safe(a.x, b.x), safe(a.y, b.y), safe(a.z, b.z)};
}

}  // namespace

void Transform::ChildrenPlacementChanged() {
  for (Transform* child : childLinks) child->PlacementChanged();
}

// A unit scale leaves a point exactly as it was, so the multiplication or division is skipped.
Vector3 Transform::TransformPoint(Vector3 local) const {
  const Vector3 scaled = ownScale == Vector3::One() ? local : Mul(local, ownScale);
  // Scale, then turn, then shift: at position (10, 0), turned 90 degrees with scale 2, local (1,
  // 0) becomes (2, 0), (0, 2) and finally (10, 2).
  const Vector3 inParent = ownPosition + RotateZ(scaled, ownEulerAngles.z);
  return parentLink ? parentLink->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint in reverse, outermost ancestor first; the steps below then take off
  // shift, turn and scale in that order.
  const Vector3 inParent = parentLink ? parentLink->InverseTransformPoint(world) : world;
  const Vector3 turned = RotateZ(inParent - ownPosition, -ownEulerAngles.z);
  return ownScale == Vector3::One() ? turned : Div(turned, ownScale);
}

Vector3 Transform::position() const {
  // ownPosition is already in the parent's space, so this transform's own rotation and scale play
  // no part.
  return parentLink ? parentLink->TransformPoint(ownPosition) : ownPosition;
}

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(parentLink ? parentLink->InverseTransformPoint(world) : world);
}

float Transform::rotationZ() const {
  return ownEulerAngles.z + (parentLink ? parentLink->rotationZ() : 0.0f);
}

Vector3 Transform::lossyScale() const {
  // Scales multiply axis by axis and rotations are ignored: a parent scaled (2, 1) over a
  // unit-scale child turned 90 degrees still gives (2, 1).
  return parentLink ? Mul(parentLink->lossyScale(), ownScale) : ownScale;
}

void Transform::DetachFromParent() {
  if (!parentLink) return;
  auto& siblings = parentLink->childLinks;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parentLink = nullptr;
}

// One pass that stops once every link is found, then the rest of the children shift down in
// one move. Short lists are searched in full, long ones by halves.
void Transform::RemoveChildren(const std::vector<Transform*>& sortedGone) {
  constexpr size_t kShortList = 16;
  const auto gone = [&](const Transform* child) {
    if (sortedGone.size() <= kShortList) {
      return std::find(sortedGone.begin(), sortedGone.end(), child) != sortedGone.end();
    }
    return std::binary_search(sortedGone.begin(), sortedGone.end(), child);
  };
  // Survivors are packed to the front as the scan goes. For children A B C D E with B and D gone,
  // the loop ends at kept 2 and next 4, and erasing [2, 4) leaves A C E in order.
  size_t kept = 0, found = 0, next = 0;
  for (; next < childLinks.size() && found < sortedGone.size(); ++next) {
    if (gone(childLinks[next])) ++found;
    else childLinks[kept++] = childLinks[next];
  }
  const auto at = [&](size_t i) { return childLinks.begin() + static_cast<std::ptrdiff_t>(i); };
  childLinks.erase(at(kept), at(next));
}

int Transform::GetSiblingIndex() const {
  if (!parentLink) return 0;
  const auto& siblings = parentLink->childLinks;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parentLink) return;
  auto& siblings = parentLink->childLinks;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  // The index counts places after this one is taken out: moving A to 2 in A B C gives B C A, and
  // SetAsLastSibling's 3 is clamped to 2.
  const auto at = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), this);
}

void Transform::SetAsLastSibling() {
  if (parentLink) SetSiblingIndex(static_cast<int>(parentLink->childLinks.size()));
}

void Transform::UnlinkAll(const std::vector<Transform*>& doomed, UnlinkBuffers& buffers) {
  std::vector<Transform*>& sorted = buffers.sorted;
  sorted.assign(doomed.begin(), doomed.end());
  std::sort(sorted.begin(), sorted.end());
  const auto isDoomed = [&](const Transform* t) {
    return std::binary_search(sorted.begin(), sorted.end(), t);
  };
  auto& leaving = buffers.leaving;
  std::vector<Transform*>& orphans = buffers.orphans;  // surviving children of doomed ones
  leaving.clear();
  orphans.clear();
  for (Transform* t : doomed) {
    // Only surviving parents need filtering; a doomed parent clears its whole child list on its
    // own turn.
    if (t->parentLink && !isDoomed(t->parentLink)) leaving.emplace_back(t->parentLink, t);
    t->parentLink = nullptr;
    for (Transform* child : t->childLinks) {
      if (isDoomed(child)) continue;
      child->parentLink = nullptr;
      orphans.push_back(child);
    }
    t->childLinks.clear();
  }
  // Sorting the pairs groups them by parent and orders each group's children by address, as the
  // binary search in RemoveChildren requires.
  std::sort(leaving.begin(), leaving.end());
  std::vector<Transform*>& gone = buffers.gone;
  for (size_t first = 0; first < leaving.size();) {
    Transform* parent = leaving[first].first;
    gone.clear();
    for (; first < leaving.size() && leaving[first].first == parent; ++first) {
      gone.push_back(leaving[first].second);
    }
    parent->RemoveChildren(gone);
  }
  // Orphans are now roots that keep their local values, so their world placement may differ and
  // their active state no longer depends on an ancestor.
  for (Transform* child : orphans) {
    child->PlacementChanged();
    child->owner->RefreshHierarchyActive();
    if (Component* rect = child->owner->rectComponent()) rect->OnTransformParentChanged();
  }
  for (Transform* t : doomed) t->owner->RefreshHierarchyActive();
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
  if (newParent == parentLink) return;
  for (Transform* p = newParent; p; p = p->parentLink) {
    if (p == this) return;  // would make a cycle
  }
  // World values and active state are read while the old parent is still linked; after the detach
  // they could not be recovered.
  const bool wasActive = owner->activeInHierarchy();
  const Vector3 worldPos = position();
  const float worldRot = rotationZ();
  const Vector3 worldScale = lossyScale();
  DetachFromParent();
  parentLink = newParent;
  if (newParent) newParent->childLinks.push_back(this);
  if (keepWorld) {
    // World values are re-expressed under the new parent: world x 10 under an unturned, unit-scale
    // parent at x 4 becomes local 6, and world rotation 90 under a parent at 30 becomes 60.
    ownPosition = newParent ? newParent->InverseTransformPoint(worldPos) : worldPos;
    ownEulerAngles.z = worldRot - (newParent ? newParent->rotationZ() : 0.0f);
    ownScale = newParent ? Div(worldScale, newParent->lossyScale()) : worldScale;
  }
  PlacementChanged();
  owner->RefreshHierarchyActive();
  if (Component* rect = owner->rectComponent()) rect->OnTransformParentChanged();
  // Comes last because it may run component hooks, which then find links, placement and cached
  // flags already final.
  owner->OnHierarchyActiveMaybeChanged(wasActive);
}

Transform* Transform::Find(const char* path) const {
  const char* slash = std::strchr(path, '/');
  const size_t len = slash ? static_cast<size_t>(slash - path) : std::strlen(path);
  for (Transform* child : childLinks) {
    const std::string& name = child->owner->name();
    if (name.size() == len && name.compare(0, len, path, len) == 0) {
      if (!slash) return child;
      // Siblings may share a name, so a failed search below one match moves on to the next; "a/b"
      // tries b under each child named a.
      if (Transform* found = child->Find(slash + 1)) return found;
    }
  }
  return nullptr;
}
