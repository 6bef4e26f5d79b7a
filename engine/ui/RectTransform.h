#pragma once
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Rect.h"

/// The rectangle of an interface object, laid out against its parent's rectangle. Anchors
/// (0..1 of the parent, min and max) pin the rectangle's corners; apart anchors stretch it with
/// the parent. The pivot (0..1 of its own size) is the point that sits at the object's position
/// and that it turns and scales around. anchoredPosition is the pivot's offset from the anchor
/// reference point and survives the parent changing size; the transform's localPosition stays
/// the single truth for where the object is, so tweens and code may move either.
///
/// Layout costs only what changed: the setters bring the rectangle's subtree up to date at
/// once, and a rectangle whose place in the tree changed (new, re-parented, or whose parent
/// lost its rectangle) is marked, with its subtree, for the UISystem, which lays out the marked
/// ones at the start of the next frame. A subtree whose rectangle came out as before is not
/// walked, and a rectangle that a layout brought up to date answers from what it worked out.
class RectTransform final : public Component {
 public:
  ~RectTransform() override;
  /// The object's rectangle, added when it has none.
  static RectTransform& Of(GameObject& object);
  /// The object's rectangle, or none.
  static RectTransform* Find(const GameObject& object);

  Vector2 anchorMin() const { return minAnchor; }
  Vector2 anchorMax() const { return maxAnchor; }
  Vector2 pivot() const { return pivotPoint; }
  Vector2 sizeDelta() const { return deltaSize; }
  void SetAnchorMin(Vector2 value);
  void SetAnchorMax(Vector2 value);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 value);
  /// Size minus the part the anchors take from the parent.
  void SetSizeDelta(Vector2 value);
  /// Sets the size, keeping the anchors, by adjusting sizeDelta.
  void SetSize(Vector2 size);

  Vector2 anchoredPosition();
  void SetAnchoredPosition(Vector2 value);
  Vector3 anchoredPosition3D();
  void SetAnchoredPosition3D(Vector3 value);

  /// Width and height in own local units.
  Vector2 Size() const;
  /// The rectangle in own local units; the pivot is at the origin.
  Rect rect() const;
  /// Corners in world space: lower-left, upper-left, upper-right, lower-right. For an object on a
  /// screen canvas these are screen pixels.
  std::array<Vector3, 4> WorldCorners() const;
  /// The upright rectangle around the world corners (screen pixels on a screen canvas).
  Rect WorldRect() const;

  /// Order among the parent's children; later ones draw on top and are hit first. Moving an
  /// object in this order keeps its active state and runs no enable or disable hooks.
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();

  /// Brings this rectangle and its descendants up to date with their parents' rectangles.
  void RefreshLayout();
  /// The UISystem's call for a rectangle it was asked to lay out.
  void TakeLayout();

  void Awake() override;
  void OnTransformParentChanged() override;

 private:
  /// Takes the rectangle onto its object and marks it for layout.
  void Link();
  /// Its place in the tree changed: it and its subtree are stale, and it asks for a layout.
  void MarkMoved();
  void MarkStale();
  /// Laid out, and nothing marked it since.
  bool current() const;
  Rect ParentRect() const;
  Rect RectIn(const Rect& parent) const;
  Vector2 SizeIn(const Rect& parent) const;
  Vector2 AnchorReferenceIn(const Rect& parent) const;
  void Sync();
  void SyncAgainst(const Rect& parent);
  // One pass down the tree, handing each level its parent's rectangle, so no rectangle is
  // worked out again by climbing to the canvas.
  void RefreshAgainst(const Rect& parent);
  template <class Change>
  void Relayout(Change&& change);

  Vector2 minAnchor{0.5f, 0.5f};
  Vector2 maxAnchor{0.5f, 0.5f};
  Vector2 pivotPoint{0.5f, 0.5f};
  Vector2 deltaSize{100, 100};
  bool queued = false;   // in the UISystem's list for the next layout
  bool stale = false;    // it or an ancestor changed place since the last layout reached it
  bool laidOut = false;  // laidOutRect holds its rectangle as the last layout worked it out
  Rect laidOutRect;
  bool synced = false;
  const Transform* syncedParent = nullptr;  // compared, never followed
  Vector2 syncedReference;                  // anchor reference the position was last kept against
};
