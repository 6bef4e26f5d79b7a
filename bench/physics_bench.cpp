// One physics step of a busy board: 3,500 beams flying up the five light-source columns of a
// 6 × 6 board (cells of 1 unit) through 25 props, with the four 0.02-thick edges, the 25 board
// slots and the 18 tray slots. A beam that reaches the top edge is put back on its light
// source. The same scene runs in our grid world and in Box2D 2.4 (beams as dynamic sensor
// bodies without gravity, everything else as static sensors, the same layer table as filters).
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <random>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
std::atomic<long> allocations{0};
}  // namespace

// Counts heap allocations, to show that a steady step makes none. GCC takes the free() in
// these replacements for a mismatch once they are inlined into callers.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kBeams = 3500;
constexpr int kWarmUpSteps = 200;
constexpr int kCheckSteps = 1000;
constexpr float kStep = 0.02f;
constexpr float kBoardTop = 3, kBoardBottom = -3, kHalfWidth = 3;

struct StaticBox {
  const char* layer;
  Vector2 at, size;
};

// Edges, props on the 5 × 5 inner crossings, a board slot under each prop, and the tray's
// 3 × 6 slots below the board.
std::vector<StaticBox> BoardPieces() {
  std::vector<StaticBox> pieces = {
      {"Boundary2", {0, kBoardTop}, {6, 0.02f}},
      {"Boundary1", {0, kBoardBottom}, {6, 0.02f}},
      {"Boundary2", {-kHalfWidth, 0}, {0.02f, 6}},
      {"Boundary2", {kHalfWidth, 0}, {0.02f, 6}},
  };
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      const Vector2 at{static_cast<float>(col - 2), static_cast<float>(2 - row)};
      pieces.push_back({"Prop", at, {0.648f, 0.648f}});
      pieces.push_back({"Slot", at, {0.6f, 0.6f}});
    }
  }
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 6; ++col) {
      pieces.push_back({"Slot", {col - 2.5f, kBoardBottom - 0.8f - row}, {0.54f, 0.54f}});
    }
  }
  return pieces;
}

struct BeamStart {
  int column;  // light source 0 … 4, at x = column − 2
  float y, speed;
};

std::vector<BeamStart> BeamStarts() {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> y(kBoardBottom, kBoardTop);
  std::uniform_real_distribution<float> speed(5, 30);
  std::vector<BeamStart> starts;
  for (int i = 0; i < kBeams; ++i) starts.push_back({i % 5, y(rng), speed(rng)});
  return starts;
}

float ColumnX(int column) { return static_cast<float>(column - 2); }

// Our world ------------------------------------------------------------------------------

/// Counts its beam's contacts and sends it back to its light source once it meets the top
/// edge. Like the game's beam it keeps a link to its own rigid body.
struct BackToSource : Component {
  Rigidbody2D* body = nullptr;
  std::vector<Rigidbody2D*>* queue = nullptr;
  long* enters = nullptr;
  int edgeLayer = PhysicsLayers::LayerFromName("Boundary2");
  void OnTriggerEnter2D(Collider2D& other) override {
    ++*enters;
    if (other.gameObject().layer == edgeLayer) queue->push_back(body);
  }
};

void BM_GridWorldStep(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.LoadScene("Bench");
  PhysicsWorld& world = engine.Subsystem<PhysicsWorld>();
  world.SetCellSize(1, {0, 0});  // board crossings at whole numbers
  for (const StaticBox& piece : BoardPieces()) {
    GameObject& obj = scene.CreateObject(piece.layer);
    obj.layer = PhysicsLayers::LayerFromName(piece.layer);
    obj.transform().localPosition = {piece.at.x, piece.at.y, 0};
    obj.AddComponent<BoxCollider2D>().size = piece.size;
  }
  std::vector<Transform*> sources;
  for (int column = 0; column < 5; ++column) {
    GameObject& source = scene.CreateObject("LightSource");
    source.transform().localPosition = {ColumnX(column), kBoardBottom, 0};
    sources.push_back(&source.transform());
  }
  std::vector<Rigidbody2D*> arrived;
  arrived.reserve(kBeams);
  long enters = 0, respawns = 0;
  const int launched = PhysicsLayers::LayerFromName("Light1");
  for (const BeamStart& start : BeamStarts()) {
    GameObject& beam = scene.CreateObject("Light", sources[static_cast<size_t>(start.column)]);
    beam.layer = launched;
    beam.transform().localPosition = {0, start.y - kBoardBottom, 0};
    beam.AddComponent<BoxCollider2D>().size = {0.1f, 0.1f};
    auto& body = beam.AddComponent<Rigidbody2D>();
    body.velocity = {0, start.speed};
    auto& back = beam.AddComponent<BackToSource>();
    back.body = &body;
    back.queue = &arrived;
    back.enters = &enters;
  }
  auto step = [&] {
    world.FixedStep(kStep);
    for (Rigidbody2D* body : arrived) body->Teleport(body->transform().parent()->position().XY());
    respawns += static_cast<long>(arrived.size());
    arrived.clear();
  };
  for (int i = 0; i < kWarmUpSteps; ++i) step();

  enters = respawns = 0;
  for (auto _ : state) step();
  const auto steps = static_cast<double>(state.iterations());
  state.counters["enters/step"] = static_cast<double>(enters) / steps;
  state.counters["respawns/step"] = static_cast<double>(respawns) / steps;
  // Counted outside the timing loop, which allocates for its own bookkeeping.
  const long allocationsBefore = allocations.load();
  for (int i = 0; i < kCheckSteps; ++i) step();
  state.counters["allocs/step"] = static_cast<double>(allocations.load() - allocationsBefore) / kCheckSteps;
}

// Box2D ----------------------------------------------------------------------------------

/// Counts contacts begun and those with the top edge. Box2D has no continuous detection for
/// sensors, so it misses most edge crossings; beams are therefore sent back by position.
class EdgeListener : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    ++enters;
    if (IsTopEdge(contact->GetFixtureA()) || IsTopEdge(contact->GetFixtureB())) ++edgeHits;
  }
  long enters = 0, edgeHits = 0;

 private:
  static bool IsTopEdge(b2Fixture* f) { return f->GetUserData().pointer == 1; }
};

b2Filter LayerFilter(int layer) {
  b2Filter filter;
  filter.categoryBits = static_cast<uint16>(PhysicsLayers::Bit(layer));
  filter.maskBits = static_cast<uint16>(PhysicsLayers::MeetMask(layer));
  return filter;
}

void AddSensorBox(b2Body& body, Vector2 size, int layer, uintptr_t tag) {
  b2PolygonShape shape;
  shape.SetAsBox(size.x / 2, size.y / 2);
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = true;
  def.filter = LayerFilter(layer);
  def.userData.pointer = tag;
  body.CreateFixture(&def);
}

void BM_Box2DStep(benchmark::State& state) {
  b2World world(b2Vec2(0, 0));
  world.SetAllowSleeping(false);
  EdgeListener listener;
  world.SetContactListener(&listener);
  bool first = true;  // the first piece is the top edge
  for (const StaticBox& piece : BoardPieces()) {
    b2BodyDef def;
    def.position.Set(piece.at.x, piece.at.y);
    AddSensorBox(*world.CreateBody(&def), piece.size, PhysicsLayers::LayerFromName(piece.layer), first ? 1 : 0);
    first = false;
  }
  const int launched = PhysicsLayers::LayerFromName("Light1");
  std::vector<b2Body*> beams;
  for (const BeamStart& start : BeamStarts()) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.gravityScale = 0;
    def.fixedRotation = true;
    def.position.Set(ColumnX(start.column), start.y);
    def.linearVelocity.Set(0, start.speed);
    beams.push_back(world.CreateBody(&def));
    AddSensorBox(*beams.back(), {0.1f, 0.1f}, launched, 0);
  }
  long respawns = 0;
  auto step = [&] {
    world.Step(kStep, 8, 3);
    for (b2Body* body : beams) {
      if (body->GetPosition().y <= kBoardTop) continue;
      body->SetTransform(b2Vec2(body->GetPosition().x, kBoardBottom), 0);
      ++respawns;
    }
  };
  for (int i = 0; i < kWarmUpSteps; ++i) step();

  listener.enters = listener.edgeHits = respawns = 0;
  for (auto _ : state) step();
  const auto steps = static_cast<double>(state.iterations());
  state.counters["enters/step"] = static_cast<double>(listener.enters) / steps;
  state.counters["edgeHits/step"] = static_cast<double>(listener.edgeHits) / steps;
  state.counters["respawns/step"] = static_cast<double>(respawns) / steps;
}

}  // namespace

BENCHMARK(BM_GridWorldStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Box2DStep)->Unit(benchmark::kMillisecond);
