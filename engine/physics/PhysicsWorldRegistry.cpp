// The physics world's side of colliders and bodies joining and leaving it.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

// Keeps the world's index-based records in step with the components that register and leave. A
// collider's record index is its worldSlot, and the same index addresses its box, its contact list
// and, while it is on a body, its lane. A registered collider is either in gridList or chained to
// one body through nextOnBody, and registering or unregistering a body moves its colliders from
// one to the other. While a collider is on a body, its lane holds the current box and shape, so
// these must be copied back to the record before the lane goes.
PhysicsWorld::PhysicsWorld() = default;

// The engine frees objects before its subsystems, so nothing should be left; anything that
// is gets cut loose rather than left pointing here.
PhysicsWorld::~PhysicsWorld() {
  if (colliderCount() > 0) Log::Error("physics world freed while colliders are still registered");
  for (Record& r : records) {
    if (r.collider) r.collider->ForgetWorld();
  }
  for (Body& b : bodies) {
    if (b.object) b.rigidbody->ForgetWorld();
  }
}

void PhysicsWorld::Register(Collider2D& collider) {
  if (collider.worldSlot() >= 0) return;
  // Ids start at 1, as 0 means none yet. A collider that registers again keeps its first id, and
  // with it its place in the event order.
  if (collider.id() == 0) collider.SetId(++nextColliderId);
  const uint32_t index = AllocRecord();
  records[index] = Record{};
  records[index].collider = &collider;
  records[index].object = &collider.gameObject();
  records[index].shape.localBox = collider.LocalBox();
  records[index].id = collider.id();
  boxes[index] = Box{};
  collider.SetWorldSlot(static_cast<int>(index));
  RefreshLayer(collider.gameObject(), records[index].shape, boxes[index]);
  const Rigidbody2D* body = collider.gameObject().GetComponent<Rigidbody2D>();
  // A body that is not registered yet is passed over: the collider waits in gridList until
  // Register(Rigidbody2D&) collects it, so either may register first.
  if (body && body->worldSlot() >= 0) LinkToBody(index, body->worldSlot());
  else ListAdd(gridList, index);
}

void PhysicsWorld::Unregister(Collider2D& collider) {
  // A collider whose object is being destroyed leaves without exits; a merely disabled one reports
  // them.
  Remove(collider, collider.gameObject().destroyRequested());
}

void PhysicsWorld::Forget(Collider2D& collider) {
  Remove(collider, true);
  // Purged after Remove, so events queued earlier that still point at the collider go too.
  events.Purge(collider);
}

void PhysicsWorld::Remove(Collider2D& collider, bool silent) {
  if (collider.worldSlot() < 0) return;
  const auto index = static_cast<uint32_t>(collider.worldSlot());
  // A live reference: each RemoveAt shortens this list, which is what ends the loop. Taking the
  // last entry each time leaves the others in place.
  const auto& list = contacts.Of(index);
  while (!list.empty()) {
    const uint32_t other = list.back().other;
    if (!silent && !Destroyed(other)) events.AddDisableExit(*records[other].collider, collider);
    contacts.RemoveAt(index, static_cast<int>(list.size() - 1));
  }
  if (records[index].body >= 0) {
    UnlinkFromBody(index);
  } else {
    RemoveFromGrid(index);
    ListRemove(gridList, index);
  }
  // Reset only after the unlinking above, which still reads body, nextOnBody and listPos. The null
  // collider marks the record as free.
  records[index] = Record{};
  freeRecords.push_back(index);
  collider.SetWorldSlot(-1);
}

void PhysicsWorld::Register(Rigidbody2D& body) {
  if (body.worldSlot() >= 0) return;
  // The size before emplace_back is the index the new body gets.
  int slot = static_cast<int>(bodies.size());
  if (freeBodies.empty()) {
    bodies.emplace_back();
  } else {
    slot = freeBodies.back();
    freeBodies.pop_back();
  }
  bodies[static_cast<size_t>(slot)] = Body{};
  bodies[static_cast<size_t>(slot)].rigidbody = &body;
  bodies[static_cast<size_t>(slot)].object = &body.gameObject();
  body.SetWorldSlot(slot);
  for (const auto& component : body.gameObject().components()) {
    const auto* collider = dynamic_cast<const Collider2D*>(component.get());
    if (!collider || collider->worldSlot() < 0) continue;
    const auto index = static_cast<uint32_t>(collider->worldSlot());
    // Already on a body, so it is not in gridList and must not be linked twice.
    if (records[index].body >= 0) continue;
    RemoveFromGrid(index);
    ListRemove(gridList, index);
    LinkToBody(index, slot);
  }
}

// Its colliders stay and go back to the grid.
void PhysicsWorld::Unregister(Rigidbody2D& body) {
  const int slot = body.worldSlot();
  if (slot < 0) return;
  for (int i = bodies[static_cast<size_t>(slot)].firstCollider; i >= 0;) {
    Record& r = records[static_cast<size_t>(i)];
    // Read before the link is cleared below, or the walk would stop after the first collider.
    const int next = r.nextOnBody;
    LeaveLane(static_cast<uint32_t>(i));
    r.body = -1;
    r.nextOnBody = -1;
    r.dirty = true;
    ListAdd(gridList, static_cast<uint32_t>(i));
    i = next;
  }
  bodies[static_cast<size_t>(slot)] = Body{};
  freeBodies.push_back(slot);
  body.SetWorldSlot(-1);
}

void PhysicsWorld::RestartSweep(Rigidbody2D& body) {
  if (body.worldSlot() < 0) return;
  for (int i = bodies[static_cast<size_t>(body.worldSlot())].firstCollider; i >= 0;
       i = records[static_cast<size_t>(i)].nextOnBody) {
    // Set in the lane, because the record's shape is a stale copy while the collider is on a body.
    bodyColliders.Of(static_cast<uint32_t>(i)).shape.fresh = true;
  }
}

void PhysicsWorld::SetVelocity(const Rigidbody2D& body) {
  if (body.worldSlot() < 0) return;
  for (int i = bodies[static_cast<size_t>(body.worldSlot())].firstCollider; i >= 0;
       i = records[static_cast<size_t>(i)].nextOnBody) {
    bodyColliders.Of(static_cast<uint32_t>(i)).velocity = body.velocity();
  }
}

void PhysicsWorld::RefreshShape(const Collider2D& collider) {
  if (collider.worldSlot() < 0) return;
  const auto index = static_cast<uint32_t>(collider.worldSlot());
  // Writes to whichever copy is current: the lane's on a body, otherwise the record's.
  Shape& shape = records[index].body >= 0 ? bodyColliders.Of(index).shape : records[index].shape;
  shape.localBox = collider.LocalBox();
  records[index].worldBoxKnown = false;
}

// A reused record comes back with its old contents, so the caller resets it. Growing may move
// records and boxes, which invalidates references held across this call.
uint32_t PhysicsWorld::AllocRecord() {
  if (!freeRecords.empty()) {
    const uint32_t index = freeRecords.back();
    freeRecords.pop_back();
    return index;
  }
  records.emplace_back();
  boxes.emplace_back();
  contacts.Resize(records.size());
  return static_cast<uint32_t>(records.size() - 1);
}

void PhysicsWorld::LinkToBody(uint32_t index, int body) {
  Record& r = records[index];
  r.body = body;
  // Linked in at the head: with 4 as firstCollider, adding 7 gives 7, then 4.
  r.nextOnBody = bodies[static_cast<size_t>(body)].firstCollider;
  bodies[static_cast<size_t>(body)].firstCollider = static_cast<int>(index);
  const Vector2 velocity = bodies[static_cast<size_t>(body)].rigidbody->velocity();
  bodyColliders.Add(index, r.id, {boxes[index], r.shape, r.object, index, body, velocity, {}});
}

void PhysicsWorld::UnlinkFromBody(uint32_t index) {
  Record& r = records[index];
  // Points at the link itself, so the head and later entries are removed alike: taking 4 out of 7,
  // 4, 2 writes 2 into record 7's nextOnBody.
  int* link = &bodies[static_cast<size_t>(r.body)].firstCollider;
  while (*link >= 0 && *link != static_cast<int>(index)) link = &records[static_cast<size_t>(*link)].nextOnBody;
  if (*link >= 0) *link = r.nextOnBody;
  LeaveLane(index);
  r.body = -1;
  r.nextOnBody = -1;
}

void PhysicsWorld::LeaveLane(uint32_t index) {
  const Lane& lane = bodyColliders.Of(index);
  // Copied out before Remove, since lane refers to the entry being removed.
  boxes[index] = lane.box;
  records[index].shape = lane.shape;
  records[index].worldBoxKnown = false;
  bodyColliders.Remove(index);
}

void PhysicsWorld::ListAdd(std::vector<uint32_t>& list, uint32_t index) {
  records[index].listPos = static_cast<int>(list.size());
  list.push_back(index);
}

void PhysicsWorld::ListRemove(std::vector<uint32_t>& list, uint32_t index) {
  const auto pos = static_cast<size_t>(records[index].listPos);
  // The last entry fills the gap, so removal takes constant time but does not keep the order. In
  // {5, 8, 9}, removing 5 gives {9, 8} and record 9 gets listPos 0.
  list[pos] = list.back();
  records[list[pos]].listPos = static_cast<int>(pos);
  list.pop_back();
  // Must come last: when index is itself the last entry, the line that updates the moved record
  // has just written pos here.
  records[index].listPos = -1;
}
