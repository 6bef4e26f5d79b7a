#include "engine/physics/TriggerEventQueue.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

void TriggerEventQueue::AddDisableExit(Collider2D& staying, Collider2D& leaving) {
  waiting.push_back({&staying, &leaving, &staying.gameObject(), &leaving.gameObject(), staying.id(), leaving.id(), false});
}

// Insertion sort: one collider's pass yields a handful of events.
void TriggerEventQueue::SortTail(size_t first) {
  for (size_t i = first + 1; i < stepEvents.size(); ++i) {
    for (size_t j = i; j > first && Before(stepEvents[j], stepEvents[j - 1]); --j) {
      std::swap(stepEvents[j], stepEvents[j - 1]);
    }
  }
}

// By the id of the collider that found the event, then of the other; a pair's enter comes
// before its exit.
bool TriggerEventQueue::Before(const Event& a, const Event& b) {
  if (a.selfId != b.selfId) return a.selfId < b.selfId;
  if (a.otherId != b.otherId) return a.otherId < b.otherId;
  return a.enter && !b.enter;
}

void TriggerEventQueue::Purge(const Collider2D& collider) {
  auto names = [&](const Event& e) { return e.self == &collider || e.other == &collider; };
  std::erase_if(waiting, names);
  std::erase_if(stepEvents, names);
  // The batches may be being walked; their entries are blanked instead of removed.
  for (auto* list : {&waitingBatch, &batch}) {
    for (Event& e : *list) {
      if (names(e)) e.self = e.other = nullptr;
    }
  }
}

void TriggerEventQueue::Deliver() {
  if (!std::is_sorted(stepEvents.begin(), stepEvents.end(), Before)) {
    std::sort(stepEvents.begin(), stepEvents.end(), Before);
  }
  // Swapped with the emptied batches of the last delivery, so every vector keeps the
  // capacity it grew to and events raised by callbacks collect in fresh ones.
  waitingBatch.swap(waiting);
  batch.swap(stepEvents);
  inDelivery = true;
  DeliverAll(waitingBatch);
  DeliverAll(batch);
  inDelivery = false;
  waitingBatch.clear();
  batch.clear();
}

// The objects an event names and their handlers live all over the heap: they are asked for
// a few events ahead, each stage reading what the one before brought in, so that delivering
// finds them in the cache.
void TriggerEventQueue::DeliverAll(const std::vector<Event>& events) {
  constexpr size_t kObjectsAhead = 12, kListsAhead = 6, kHandlersAhead = 2;
  for (size_t i = 0; i < events.size(); ++i) {
    if (i + kObjectsAhead < events.size()) PrefetchObjects(events[i + kObjectsAhead]);
    if (i + kListsAhead < events.size()) PrefetchLists(events[i + kListsAhead]);
    if (i + kHandlersAhead < events.size()) PrefetchHandlers(events[i + kHandlersAhead]);
    if (Gone(events[i])) continue;
    DeliverSide(*events[i].selfObject, *events[i].other, events[i].enter);
    if (Gone(events[i])) continue;
    DeliverSide(*events[i].otherObject, *events[i].self, events[i].enter);
  }
}

void TriggerEventQueue::PrefetchObjects(const Event& event) {
  __builtin_prefetch(&event.selfObject->components());
  __builtin_prefetch(&event.otherObject->components());
  __builtin_prefetch(event.self);  // handlers ask the other collider for its object
  __builtin_prefetch(event.other);
}

// A blanked event may name objects already freed; the others name live ones.
void TriggerEventQueue::PrefetchLists(const Event& event) {
  if (!event.self) return;
  __builtin_prefetch(event.selfObject->components().data());
  __builtin_prefetch(event.otherObject->components().data());
}

void TriggerEventQueue::PrefetchHandlers(const Event& event) {
  if (!event.self) return;
  for (const GameObject* object : {event.selfObject, event.otherObject}) {
    const auto& components = object->components();
    for (size_t i = 0; i < components.size(); ++i) {
      if (object->ReceivesTriggers(i)) __builtin_prefetch(components[i].get());
    }
  }
}

bool TriggerEventQueue::Gone(const Event& event) {
  return !event.self || event.selfObject->destroyRequested() || event.otherObject->destroyRequested();
}

void TriggerEventQueue::DeliverSide(GameObject& object, Collider2D& other, bool enter) {
  if (!object.activeInHierarchy()) return;
  // By index: a callback may add components to the object.
  const auto& components = object.components();
  for (size_t i = object.NextTriggerReceiver(0); i < components.size(); i = object.NextTriggerReceiver(i + 1)) {
    if (enter) components[i]->OnTriggerEnter2D(other);
    else components[i]->OnTriggerExit2D(other);
  }
}
