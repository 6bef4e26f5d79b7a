#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/UISystem.h"

namespace {

Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
  if (RectTransform* rect = Find(object)) return *rect;
  RectTransform* rect = object.GetComponent<RectTransform>();  // one added directly, not awake yet
  if (!rect) rect = &object.AddComponent<RectTransform>();
  rect->Link();
  return *rect;
}

RectTransform* RectTransform::Find(const GameObject& object) {
  return static_cast<RectTransform*>(object.rectComponent());
}

// The object forgets its rectangle, and children laid out against it are laid out anew.
RectTransform::~RectTransform() {
  if (gameObject().rectComponent() == this) gameObject().SetRectComponent(nullptr);
  if (queued && Engine::Exists() && Engine::Get().HasSubsystem<UISystem>()) {
    Engine::Get().Subsystem<UISystem>().DropLayout(*this);
  }
  for (const Transform* child : transform().children()) {
    if (RectTransform* rect = Find(child->gameObject())) rect->MarkMoved();
  }
}

void RectTransform::Awake() { Link(); }

void RectTransform::Link() {
  if (Find(gameObject()) == this) return;
  gameObject().SetRectComponent(this);
  MarkMoved();
}

void RectTransform::OnTransformParentChanged() { MarkMoved(); }

// Without a UISystem there is no canvas yet to lay it out; until a layout reaches it, it
// works its rectangle out from its parents each time.
void RectTransform::MarkMoved() {
  MarkStale();
  if (queued || !Engine::Exists() || !Engine::Get().HasSubsystem<UISystem>()) return;
  queued = true;
  Engine::Get().Subsystem<UISystem>().QueueLayout(*this);
}

void RectTransform::MarkStale() {
  stale = true;
  for (const Transform* child : transform().children()) {
    if (RectTransform* rect = Find(child->gameObject())) rect->MarkStale();
  }
}

void RectTransform::TakeLayout() {
  queued = false;
  if (stale) RefreshLayout();
}

Rect RectTransform::ParentRect() const {
  const Transform* parent = transform().parent();
  if (!parent) return {};
  const RectTransform* rect = Find(parent->gameObject());
  return rect ? rect->rect() : Rect{};
}

Vector2 RectTransform::AnchorReferenceIn(const Rect& parent) const {
  // The reference lies between the two anchors at the pivot's fraction. With anchors x 0.2 and 0.6
  // and pivot 0.5 it is 0.4; in a parent starting at -100 and 200 wide that is -100 + 80 = -20.
  const Vector2 anchor = minAnchor + Mul(maxAnchor - minAnchor, pivotPoint);
  return parent.min() + Mul(parent.size(), anchor);
}

// Anchors 0 and 1 in a parent 200 wide with a delta of -20 give 180; when the anchors coincide,
// the delta alone is the size.
Vector2 RectTransform::SizeIn(const Rect& parent) const { return Mul(parent.size(), maxAnchor - minAnchor) + deltaSize; }

Rect RectTransform::RectIn(const Rect& parent) const {
  const Vector2 size = SizeIn(parent);
  // Width 100 with pivot 0.25 spans -25 to 75.
  return {-pivotPoint.x * size.x, -pivotPoint.y * size.y, size.x, size.y};
}

Vector2 RectTransform::Size() const { return rect().size(); }

bool RectTransform::current() const { return laidOut && !stale; }

Rect RectTransform::rect() const { return current() ? laidOutRect : RectIn(ParentRect()); }

// Keeps anchoredPosition when the anchor reference moves (the parent resized, anchors or pivot
// changed). A new parent is taken as it is: the position then already says where it should be.
// A current rectangle was kept in step by the last layout that reached it.
void RectTransform::Sync() {
  if (!current()) SyncAgainst(ParentRect());
}

void RectTransform::SyncAgainst(const Rect& parentRect) {
  const Transform* parent = transform().parent();
  const Vector2 reference = AnchorReferenceIn(parentRect);
  if (!synced || parent != syncedParent) {
    synced = true;
    syncedParent = parent;
    syncedReference = reference;
    return;
  }
  if (reference == syncedReference) return;
  Vector3 position = transform().localPosition();
  position.x += reference.x - syncedReference.x;
  position.y += reference.y - syncedReference.y;
  transform().SetLocalPosition(position);
  syncedReference = reference;
}

template <class Change>
void RectTransform::Relayout(Change&& change) {
  // Must run before the change: on a first sync the reference would otherwise be recorded with the
  // new anchors already in place, and the position would not follow them.
  Sync();
  change();
  RefreshLayout();
}

void RectTransform::RefreshLayout() { RefreshAgainst(ParentRect()); }

// Children laid out against the rectangle it has now are up to date, unless a change of their
// own (a new child, a re-parented one) marked them stale.
void RectTransform::RefreshAgainst(const Rect& parent) {
  SyncAgainst(parent);
  const Rect own = RectIn(parent);
  const bool changed = !laidOut || own != laidOutRect;
  laidOut = true;
  laidOutRect = own;
  stale = false;
  for (const Transform* child : transform().children()) {
    RectTransform* rect = Find(child->gameObject());
    if (rect && (changed || rect->stale)) rect->RefreshAgainst(own);
  }
}

void RectTransform::SetAnchorMin(Vector2 value) {
  Relayout([&] { minAnchor = value; });
}

void RectTransform::SetAnchorMax(Vector2 value) {
  Relayout([&] { maxAnchor = value; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Relayout([&] {
    minAnchor = min;
    maxAnchor = max;
  });
}

void RectTransform::SetPivot(Vector2 value) {
  Relayout([&] { pivotPoint = value; });
}

void RectTransform::SetSizeDelta(Vector2 value) {
  Relayout([&] { deltaSize = value; });
}

void RectTransform::SetSize(Vector2 size) {
  // Solves SizeIn for the delta: a size of 150 in a parent 200 wide with anchors 0 and 1 needs
  // -50.
  SetSizeDelta(size - Mul(ParentRect().size(), maxAnchor - minAnchor));
}

Vector2 RectTransform::anchoredPosition() {
  Sync();
  return transform().localPosition().XY() - syncedReference;
}

void RectTransform::SetAnchoredPosition(Vector2 value) {
  Sync();
  const float z = transform().localPosition().z;
  transform().SetLocalPosition({syncedReference.x + value.x, syncedReference.y + value.y, z});
}

Vector3 RectTransform::anchoredPosition3D() {
  const Vector2 p = anchoredPosition();
  return {p.x, p.y, transform().localPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 value) {
  Sync();
  transform().SetLocalPosition({syncedReference.x + value.x, syncedReference.y + value.y, value.z});
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.xMin(), r.yMin(), 0}), t.TransformPoint({r.xMin(), r.yMax(), 0}),
          t.TransformPoint({r.xMax(), r.yMax(), 0}), t.TransformPoint({r.xMax(), r.yMin(), 0})};
}

Rect RectTransform::WorldRect() const {
  const auto corners = WorldCorners();
  // A turned or mirrored rectangle can have any corner leftmost or lowest, so the bounds grow over
  // all four.
  float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
  for (const Vector3& c : corners) {
    x0 = std::min(x0, c.x);
    y0 = std::min(y0, c.y);
    x1 = std::max(x1, c.x);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

int RectTransform::GetSiblingIndex() const { return transform().GetSiblingIndex(); }

void RectTransform::SetSiblingIndex(int index) { transform().SetSiblingIndex(index); }

void RectTransform::SetAsFirstSibling() { transform().SetAsFirstSibling(); }

void RectTransform::SetAsLastSibling() { transform().SetAsLastSibling(); }
