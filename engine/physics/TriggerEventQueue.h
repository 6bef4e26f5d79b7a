#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/Collider2D.h"

/// Trigger events recorded while the physics world steps and delivered after it, so that a
/// callback that destroys, moves or disables objects never disturbs the step itself.
class TriggerEventQueue {
 public:
  /// Ids and objects are the colliders' own, copied so that neither the step nor the check
  /// for destroyed objects needs to read the colliders.
  struct Event {
    Collider2D* self;
    Collider2D* other;
    GameObject* selfObject;
    GameObject* otherObject;
    uint64_t selfId, otherId;
    bool enter;
  };

  /// An event found by the step; `self` is the collider whose move found it.
  void AddFromStep(const Event& event) { stepEvents.push_back(event); }
  /// An exit caused by disabling `leaving`; it goes out after the next step, before that
  /// step's own events, to the side that stays first.
  void AddDisableExit(Collider2D& staying, Collider2D& leaving);
  size_t stepEventCount() const { return stepEvents.size(); }
  /// Puts the step's events from `first` on in delivery order. The world calls it after each
  /// collider's pass; as bodies pass in id order, the whole list then needs no sort.
  void SortStepEventsFrom(size_t first) {
    if (stepEvents.size() > first + 1) SortTail(first);
  }
  /// Drops every undelivered event that names `collider` (it is being destroyed).
  void Purge(const Collider2D& collider);

  /// Delivers the waiting disable exits, then the step's events sorted by the creation id of
  /// the collider that found them, then the other's, enters before exits. Each event goes to
  /// every component of both objects (the finding side first), whether the component is
  /// enabled or not; a side whose object is inactive gets nothing, and an event stops as soon
  /// as either object is being destroyed. Events raised meanwhile wait for the next delivery.
  void Deliver();
  bool delivering() const { return inDelivery; }

 private:
  void SortTail(size_t first);
  static bool Before(const Event& a, const Event& b);
  static bool Gone(const Event& event);
  static void DeliverAll(const std::vector<Event>& events);
  static void PrefetchObjects(const Event& event);
  static void PrefetchLists(const Event& event);
  static void PrefetchHandlers(const Event& event);
  static void DeliverSide(GameObject& object, Collider2D& other, bool enter);

  std::vector<Event> waiting;       // disable exits for the next delivery
  std::vector<Event> stepEvents;    // found by the current step
  std::vector<Event> waitingBatch;  // disable exits being delivered
  std::vector<Event> batch;         // step events being delivered
  bool inDelivery = false;
};
