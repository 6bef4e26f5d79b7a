#pragma once
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/physics/Affine2.h"
#include "engine/physics/ContactLists.h"
#include "engine/physics/IdOrderedList.h"
#include "engine/physics/TriggerEventQueue.h"
#include "engine/physics/UniformGrid.h"

class Collider2D;
class GameObject;
class Rigidbody2D;

/// The engine's 2-D trigger physics, built for a board of many fast beams among a few dozen
/// still pieces. Reached as Engine::Get().Subsystem<PhysicsWorld>(); the engine calls
/// FixedStep every 0.02 s of game time, before the components' Update.
///
/// A step: bodies (Rigidbody2D) move by velocity × dt. Colliders without a body sit in a
/// uniform grid and are rebucketed only when their box moved (for the step of the move they
/// cover every cell the move crossed); the world box of each is kept until its transform or an
/// ancestor's changes (Transform::placementVersion). Every collider that moved — a body's, or a grid
/// collider moved by its transform (tween, drag) — is swept from where the previous step left
/// it to where it is now against the grid colliders of the cells it crossed, the other's own
/// move included, so no speed lets it skip a thin wall. Bodies are never tested against each
/// other. Two colliders meet only when PhysicsLayers says their objects' layers do; a changed
/// layer is read at the next step, and the contacts it no longer allows end with an exit.
/// A body moves the object its colliders are on; a collider on a child of a body is a grid
/// collider that follows the body one step late (swept all the same). The world keeps its
/// own copies of each collider's local box and each body's velocity, which the components'
/// setters update: of a beam's object and components a step reads only the object's first
/// cache line.
///
/// Events: a pair that touched during the step gets an enter; a pair that no longer overlaps
/// at its end gets an exit (a box that crossed a thin one within one step gets both, enter
/// first). They are collected during the step and delivered after it (TriggerEventQueue).
///
/// How contacts end otherwise:
/// - disabling a collider or deactivating its object: exits for its contacts, delivered
///   after the next step. Enabled again, it starts afresh where it then is (no sweep from
///   where it was disabled) and enters what it overlaps;
/// - destroying an object: from the moment destruction is requested its colliders cause and
///   receive no events, and their contacts vanish without exit;
/// - a new collider starts where it is at its first step, without a sweep from where it was
///   created; Rigidbody2D::Teleport does the same for a body.
class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Moves the bodies and finds the contacts, then delivers the events.
  void FixedStep(double dt) override;

  /// Side of a grid cell in world units (default 1) and a point to be the centre of a cell.
  /// Best is the board's cell with one of its grid crossings: beams flying along the grid
  /// lines and props on the crossings then each sit in a single column or cell.
  void SetCellSize(float size, Vector2 cellCentre = {});
  float cellSize() const { return grid.cellSize(); }

  bool IsTouching(const Collider2D& a, const Collider2D& b) const;
  size_t colliderCount() const { return gridList.size() + bodyColliders.size(); }
  size_t contactCount() const { return contacts.pairCount(); }

  // Registration, called by the components.
  void Register(Collider2D& collider);
  void Unregister(Collider2D& collider);
  /// The collider is being freed: it leaves silently and its undelivered events are dropped.
  void Forget(Collider2D& collider);
  void Register(Rigidbody2D& body);
  void Unregister(Rigidbody2D& body);
  void RestartSweep(Rigidbody2D& body);
  /// Takes the body's new velocity into the world's copy.
  void SetVelocity(const Rigidbody2D& body);
  /// Takes the collider's new local box into the world's copy.
  void RefreshShape(const Collider2D& collider);

 private:
  // Fields of a collider record read for every candidate of a query, kept apart for the cache.
  struct Box {
    Aabb now;    // at the end of the current step (or of the last one, between steps)
    Aabb start;  // where the current step's move began; equals `now` between steps
    uint32_t layerBit = 0;
    uint32_t meetMask = 0;
    uint64_t queryStamp = 0;   // last query that visited it, so a query visits it once
    uint64_t settledStep = 0;  // step in which its own pass settled its grid contacts
  };
  // What a step reads of a collider. A step reads a beam's object (flags, layer, transform)
  // and the world's own arrays; the collider and body components are touched only when an
  // event names them.
  struct Shape {
    Aabb localBox;  // the collider's LocalBox, refreshed by RefreshShape
    int layer = std::numeric_limits<int>::min();
    bool fresh = true;  // no box from an earlier step yet: the first test is not swept
  };
  // What a step checks of a still grid collider comes first, in one cache line.
  struct alignas(64) Record {
    GameObject* object = nullptr;  // the collider's object, read every step without a hop
    uint32_t placement = 0;        // the object's placement version worldBox was worked out at
    bool quiet = false;       // the last step found nothing to do; stays so while nothing changes
    bool worldBoxKnown = false;
    bool dirty = true;  // its contacts are settled at the next step even if it did not move
    bool inGrid = false;
    Shape shape;  // while on a body, its Lane holds the current one
    Collider2D* collider = nullptr;  // none: a free record
    uint64_t id = 0;                 // the collider's id, for the order of events
    int body = -1;                   // its body's record; -1: the collider sits in the grid
    int nextOnBody = -1;             // next collider record of the same body
    int listPos = -1;                // position in gridList
    CellRange cells;
    Aabb worldBox;  // a grid collider's box in the world
    bool sweptCells = false;  // its cells cover the last step's whole move, not only its box
    bool warnedBadBox = false;
  };
  // The object's own matrix without its position, kept while its rotation and scale stay.
  struct LocalLinear {
    float angle = 0;
    float scaleX = 1, scaleY = 1;
    Affine2 matrix;
  };
  // A collider on a body: its box and shape live here while it is on the body, in the order
  // the step walks them (record and box keep stale copies until it leaves the body). It also
  // holds copies of its body's velocity and of its object's turn, so that a step reads of the
  // body only the first cache line.
  struct Lane {
    Box box;
    Shape shape;
    GameObject* object = nullptr;
    uint32_t record = 0;
    int body = -1;
    Vector2 velocity;
    LocalLinear local;
  };
  struct ParentFrame {
    const Transform* parent = nullptr;
    uint64_t step = 0;  // the step it was worked out in
    Affine2 world, inverse;
  };
  // What a step reads fills the first cache line; the links below are for registration.
  struct alignas(64) Body {
    GameObject* object = nullptr;  // none: a free record
    uint64_t movedStep = 0;        // the last step that moved it
    Affine2 before, after;         // its object's placement at the start and end of that move
    Rigidbody2D* rigidbody = nullptr;
    int firstCollider = -1;
  };

  void Step(float dt);
  void SettleBodies(float dt);
  /// Ask the cache for what settling a body collider will read: first what its lane names,
  /// then the contacts the list head names.
  void PrefetchFar(const Lane& lane) const;
  void PrefetchNear(const Lane& lane) const;
  void RefreshGrid();
  /// A grid collider's world box, worked out again only when its placement changed.
  const Aabb& GridBoxOf(Record& record);
  void MoveBody(Body& body, Vector2 velocity, LocalLinear& local, float dt);
  /// The object's matrix relative to its parent; sine and cosine only when the turn changed.
  static Affine2 LocalMatrixOf(LocalLinear& cache, const Transform& t);
  /// Moves the collider's body first unless one of its other colliders already did.
  void SettleBodyCollider(Lane& lane, float dt);
  void FindContacts(uint32_t index, Box& m, bool gridMover);
  void Touch(uint32_t index, uint32_t other, bool overlapsAtEnd, uint64_t stamp);
  void AddEvent(uint32_t self, uint32_t other, bool enter);
  void EndUntouched(uint32_t index, uint64_t stamp, bool gridMover);
  /// Reads the object's layer into the shape and box; true when it changed.
  static bool RefreshLayer(const GameObject& object, Shape& shape, Box& box);
  bool Destroyed(uint32_t index) const;
  bool UsableBox(uint32_t index, const Aabb& box);
  void WarnBadBox(uint32_t index);
  const ParentFrame& FrameOf(const Transform& parent);
  void WorkOutFrame(ParentFrame& frame, const Transform& parent);

  void PlaceInGrid(uint32_t index);
  void RemoveFromGrid(uint32_t index);
  void RebuildGrid(int alsoIndex);

  void Remove(Collider2D& collider, bool silent);
  uint32_t AllocRecord();
  void LinkToBody(uint32_t index, int body);
  void UnlinkFromBody(uint32_t index);
  /// The collider leaves its body's lane list; its lane's state goes back to its record.
  void LeaveLane(uint32_t index);
  void ListAdd(std::vector<uint32_t>& list, uint32_t index);
  void ListRemove(std::vector<uint32_t>& list, uint32_t index);

  std::vector<Record> records;
  std::vector<Box> boxes;  // parallel to records
  std::vector<uint32_t> freeRecords;
  std::vector<uint32_t> gridList;     // records of colliders without a body
  IdOrderedList<Lane> bodyColliders;  // colliders on a body
  std::vector<uint32_t> gridMovers;   // grid records to settle in the current step
  std::vector<Body> bodies;
  std::array<ParentFrame, 16> parentFrames;
  std::vector<int> freeBodies;
  ContactLists contacts;
  UniformGrid grid{1.0f};
  TriggerEventQueue events;
  uint64_t nextColliderId = 0;
  uint64_t queryCounter = 0;
  uint64_t stepCounter = 0;
};
