#include "engine/physics/PhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"

void PhysicsWorld::FixedStep(double dt) {
  if (events.delivering()) {
    Log::Error("physics step asked for from a trigger callback; ignored");
    return;
  }
  Step(static_cast<float>(dt));
  events.Deliver();
}

// Grid colliders are settled first, so bodies meet them where they now are. A grid collider
// on a child of a body therefore follows the body one step late, swept all the same. Bodies
// are settled in the order of their colliders' ids, which is the order of their events.
void PhysicsWorld::Step(float dt) {
  ++stepCounter;
  RefreshGrid();
  for (uint32_t i : gridMovers) FindContacts(i, boxes[i], true);
  SettleBodies(dt);
  // Bodies that no collider's pass moved: those without colliders, or being destroyed.
  for (Body& body : bodies) {
    if (!body.object || body.movedStep == stepCounter) continue;
    LocalLinear local;
    MoveBody(body, body.rigidbody->velocity(), local, dt);
  }
  for (uint32_t i : gridMovers) boxes[i].start = boxes[i].now;
}

// The lanes lie in the order they are walked; what they point to (the beam's object, its body
// and contacts) lives all over the heap and is asked for a few lanes ahead, so settling finds
// it in the cache instead of waiting on memory.
void PhysicsWorld::SettleBodies(float dt) {
  constexpr size_t kFarAhead = 32, kAhead = 12;
  bodyColliders.Tidy();
  std::vector<Lane>& lanes = bodyColliders.entries();
  for (size_t k = 0; k < lanes.size(); ++k) {
    if (k + kFarAhead < lanes.size()) PrefetchFar(lanes[k + kFarAhead]);
    if (k + kAhead < lanes.size()) PrefetchNear(lanes[k + kAhead]);
    if (!bodyColliders.IsHole(k)) SettleBodyCollider(lanes[k], dt);
  }
}

// The object keeps its flags, layer and placement at its start.
void PhysicsWorld::PrefetchFar(const Lane& lane) const {
  __builtin_prefetch(lane.object);
  __builtin_prefetch(&bodies[static_cast<size_t>(lane.body)]);
  __builtin_prefetch(&contacts.Of(lane.record));
}

void PhysicsWorld::PrefetchNear(const Lane& lane) const { __builtin_prefetch(contacts.Of(lane.record).data()); }

void PhysicsWorld::MoveBody(Body& body, Vector2 velocity, LocalLinear& local, float dt) {
  body.movedStep = stepCounter;
  GameObject& object = *body.object;
  if (object.destroyRequested()) return;
  Transform& t = object.transform();
  static constexpr ParentFrame kRoot{};
  const ParentFrame& parent = t.parent() ? FrameOf(*t.parent()) : kRoot;
  body.before = parent.world * LocalMatrixOf(local, t);
  body.after = body.before;
  const Vector2 move = velocity * dt;
  if (move.x == 0 && move.y == 0) return;
  const Vector2 step = parent.inverse.ApplyLinear(move);
  const Vector3& at = t.localPosition();
  t.SetLocalPosition({at.x + step.x, at.y + step.y, at.z});
  body.after.t = parent.world.Apply(t.localPosition().XY());
}

Affine2 PhysicsWorld::LocalMatrixOf(LocalLinear& cache, const Transform& t) {
  const float angle = t.localEulerAngles().z;
  const Vector3& s = t.localScale();
  if (angle != cache.angle || s.x != cache.scaleX || s.y != cache.scaleY) [[unlikely]] {
    cache.angle = angle;
    cache.scaleX = s.x;
    cache.scaleY = s.y;
    cache.matrix = LocalMatrix(t);
  }
  Affine2 local = cache.matrix;
  local.t = t.localPosition().XY();
  return local;
}

// Many bodies share a parent (beams under their light source); its placement is worked out
// once a step. A parent that is itself a body moving in this step is seen where the step
// first met it.
const PhysicsWorld::ParentFrame& PhysicsWorld::FrameOf(const Transform& parent) {
  const auto key = reinterpret_cast<uintptr_t>(&parent);
  ParentFrame& frame = parentFrames[(key >> 4 ^ key >> 10) % parentFrames.size()];
  if (frame.parent == &parent && frame.step == stepCounter) [[likely]] return frame;
  WorkOutFrame(frame, parent);
  return frame;
}

void PhysicsWorld::WorkOutFrame(ParentFrame& frame, const Transform& parent) {
  frame.parent = &parent;
  frame.step = stepCounter;
  frame.world = WorldMatrix(parent);
  frame.inverse = frame.world.Inverse();
}

// Refreshes layer and box of each grid collider; moved, new and changed ones are settled. A
// collider for which the last step found nothing to do, whose object kept its layer and
// placement and that nothing marked since, has nothing to do again.
void PhysicsWorld::RefreshGrid() {
  gridMovers.clear();
  for (uint32_t i : gridList) {
    Record& r = records[i];
    const GameObject& object = *r.object;
    if (object.destroyRequested()) continue;
    if (r.quiet && !r.dirty && r.worldBoxKnown && object.layer == r.shape.layer &&
        object.transform().placementVersion() == r.placement) [[likely]] {
      continue;
    }
    Box& b = boxes[i];
    if (RefreshLayer(*r.object, r.shape, b)) {
      r.dirty = true;
      if (r.inGrid) {
        grid.Remove(i, r.cells);  // the cells hold its layer bit
        grid.Insert(i, b.layerBit, r.cells);
      }
    }
    r.quiet = false;
    const Aabb& box = GridBoxOf(r);
    if (!UsableBox(i, box)) continue;
    const bool moved = r.shape.fresh || box != b.now;
    if (moved) {
      b.start = r.shape.fresh ? box : b.now;
      b.now = box;
      r.shape.fresh = false;
      r.dirty = true;
    }
    if (moved || !r.inGrid || r.sweptCells) {
      PlaceInGrid(i);
      r.sweptCells = moved;
    } else if (!r.dirty) {
      r.quiet = true;
      continue;
    }
    if (!r.dirty) continue;
    gridMovers.push_back(i);
    r.dirty = false;
  }
}

const Aabb& PhysicsWorld::GridBoxOf(Record& r) {
  const Transform& t = r.object->transform();
  if (r.worldBoxKnown && r.placement == t.placementVersion()) [[likely]] return r.worldBox;
  r.worldBox = WorldMatrix(t).Box(r.shape.localBox);
  r.placement = t.placementVersion();
  r.worldBoxKnown = true;
  return r.worldBox;
}

void PhysicsWorld::SettleBodyCollider(Lane& lane, float dt) {
  if (lane.object->destroyRequested()) return;
  Body& body = bodies[static_cast<size_t>(lane.body)];
  if (body.movedStep != stepCounter) MoveBody(body, lane.velocity, lane.local, dt);
  Box& b = lane.box;
  Shape& shape = lane.shape;
  RefreshLayer(*lane.object, shape, b);
  const Aabb end = body.after.Box(shape.localBox);
  if (!UsableBox(lane.record, end)) return;
  b.start = shape.fresh ? body.before.Box(shape.localBox) : b.now;
  b.now = end;
  shape.fresh = false;
  const size_t firstEvent = events.stepEventCount();
  FindContacts(lane.record, b, false);
  events.SortStepEventsFrom(firstEvent);
  b.start = b.now;
}

// Tests the collider's move against the grid colliders in the cells it crossed. Both sides'
// moves count: the test sweeps one box by the difference of the two moves.
void PhysicsWorld::FindContacts(uint32_t index, Box& m, bool gridMover) {
  const Vector2 move = m.now.Center() - m.start.Center();
  const uint64_t stamp = ++queryCounter;
  const CellRange range = grid.QueryRange(Union(m.start, m.now));
  size_t confirmed = 0;  // entries of its contact list this pass found still overlapping or added
  const auto test = [&](uint32_t e, const Box& o) {
    if (e == index) return;
    if (gridMover && o.settledStep == stepCounter) return;  // its own pass settled the pair
    const bool atEnd = Overlaps(m.now, o.now);
    if (!atEnd) {
      const Vector2 relative = move - (o.now.Center() - o.start.Center());
      if (!SweepOverlaps(m.start, relative, o.start)) return;
    }
    if (Destroyed(e)) return;
    if (atEnd) ++confirmed;
    Touch(index, e, atEnd, stamp);
  };
  // Within one cell each collider appears once (most moves stay in one); across cells the
  // stamp skips repeats.
  if (range.x0 == range.x1 && range.y0 == range.y1) {
    grid.ForEachInCell(range.x0, range.y0, m.meetMask, [&](uint32_t e) { test(e, boxes[e]); });
  } else {
    grid.ForEach(range, m.meetMask, [&](uint32_t e) {
      Box& o = boxes[e];
      if (o.queryStamp == stamp) return;
      o.queryStamp = stamp;
      test(e, o);
    });
  }
  if (gridMover) m.settledStep = stepCounter;
  // Each collider is met once a pass, so when every entry was confirmed none is left to end.
  if (contacts.Of(index).size() > confirmed) EndUntouched(index, stamp, gridMover);
}

void PhysicsWorld::Touch(uint32_t index, uint32_t other, bool overlapsAtEnd, uint64_t stamp) {
  if (const int at = contacts.Find(index, other); at >= 0) {
    if (overlapsAtEnd) {
      contacts.MarkSeen(index, at, stamp);
      return;
    }
    contacts.RemoveAt(index, at);
    AddEvent(index, other, false);
    return;
  }
  AddEvent(index, other, true);
  if (overlapsAtEnd) contacts.Add(index, other, stamp);
  else AddEvent(index, other, false);
}

void PhysicsWorld::AddEvent(uint32_t self, uint32_t other, bool enter) {
  const Record& s = records[self];
  const Record& o = records[other];
  events.AddFromStep({s.collider, o.collider, s.object, o.object, s.id, o.id, enter});
}

// Ends the contacts this pass did not confirm. A grid collider's pass leaves alone contacts
// with bodies (bodies settle those) and with grid colliders whose own pass came first.
void PhysicsWorld::EndUntouched(uint32_t index, uint64_t stamp, bool gridMover) {
  const auto& list = contacts.Of(index);
  for (size_t k = list.size(); k-- > 0;) {
    const uint32_t other = list[k].other;
    if (list[k].seen == stamp) continue;
    if (gridMover && (records[other].body >= 0 || boxes[other].settledStep == stepCounter)) continue;
    // Removal moves the last entry here; it was visited already.
    contacts.RemoveAt(index, static_cast<int>(k));
    if (!Destroyed(other)) AddEvent(index, other, false);
  }
}

bool PhysicsWorld::RefreshLayer(const GameObject& object, Shape& shape, Box& box) {
  const int layer = object.layer;
  if (layer == shape.layer) [[likely]] return false;
  shape.layer = layer;
  box.layerBit = PhysicsLayers::Bit(layer);
  box.meetMask = PhysicsLayers::MeetMask(layer);
  return true;
}

bool PhysicsWorld::Destroyed(uint32_t index) const { return records[index].object->destroyRequested(); }

// A box with NaN or infinite corners (a broken transform) is left where it was.
bool PhysicsWorld::UsableBox(uint32_t index, const Aabb& box) {
  if (box.IsFinite()) [[likely]] return true;
  WarnBadBox(index);
  return false;
}

void PhysicsWorld::WarnBadBox(uint32_t index) {
  Record& r = records[index];
  if (!r.warnedBadBox) {
    Log::Warning("collider on '" + r.collider->gameObject().Path() + "' has no finite box; it stays put");
    r.warnedBadBox = true;
  }
}

bool PhysicsWorld::IsTouching(const Collider2D& a, const Collider2D& b) const {
  if (a.worldSlot() < 0 || b.worldSlot() < 0) return false;
  return contacts.Find(static_cast<uint32_t>(a.worldSlot()), static_cast<uint32_t>(b.worldSlot())) >= 0;
}

void PhysicsWorld::SetCellSize(float size, Vector2 cellCentre) {
  if (!(size > 0)) {
    Log::Warning("physics grid cell size must be positive; kept " + std::to_string(grid.cellSize()));
    return;
  }
  grid.SetLayout(size, cellCentre);
  RebuildGrid(-1);
}

// A collider that moved sits, for this step, in every cell its move crossed, so that any
// collider whose own move crossed those cells finds it and tests the two moves together.
void PhysicsWorld::PlaceInGrid(uint32_t index) {
  Record& r = records[index];
  const Aabb box = Union(boxes[index].start, boxes[index].now);
  if (!grid.Covers(box)) {
    RebuildGrid(static_cast<int>(index));
    return;
  }
  const CellRange range = grid.RangeOf(box);
  if (r.inGrid && range == r.cells) return;
  if (r.inGrid) grid.Remove(index, r.cells);
  grid.Insert(index, boxes[index].layerBit, range);
  r.cells = range;
  r.inGrid = true;
}

void PhysicsWorld::RemoveFromGrid(uint32_t index) {
  Record& r = records[index];
  if (!r.inGrid) return;
  grid.Remove(index, r.cells);
  r.inGrid = false;
}

// Lays the cells anew over every collider already in the grid and, when given, one more.
void PhysicsWorld::RebuildGrid(int alsoIndex) {
  auto included = [&](uint32_t i) { return records[i].inGrid || static_cast<int>(i) == alsoIndex; };
  bool any = false;
  Aabb area;
  for (uint32_t i : gridList) {
    if (!included(i)) continue;
    const Aabb swept = Union(boxes[i].start, boxes[i].now);
    area = any ? Union(area, swept) : swept;
    any = true;
  }
  if (!any) return;
  grid.Reset(area);
  for (uint32_t i : gridList) {
    if (!included(i)) continue;
    records[i].cells = grid.RangeOf(Union(boxes[i].start, boxes[i].now));
    records[i].inGrid = true;
    grid.Insert(i, boxes[i].layerBit, records[i].cells);
  }
}
