// The physics alone on a busy board: 3,500 beams flying up the five light-source columns of a
// 6 × 6 board (cells of 1 unit) through 25 props, with the four 0.02-thick edges, the 25 board
// slots and the 18 tray slots. A beam above the top edge is put back on its light source. The
// same scene runs in our grid world and in Box2D 2.4 (beams as dynamic sensor bodies without
// gravity, everything else as static sensors, the same layer table as filters).
// - BM_GridWorldStep: our step alone, with its contacts and heap allocations per step.
// - BM_OursVsBox2D: both worlds stepped in turn in one run; box2dOverOurs is the ratio of
//   their step times.
// - BM_SamePropContacts: both worlds on the same bodies for a number of steps; the sets of
//   beam–prop contact begins must be equal, else the benchmark fails and says where.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <tuple>
#include <unordered_map>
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
// The contact check is short: Box2D needs tens of milliseconds a step on this board.
constexpr int kContactWarmUpSteps = 50;
constexpr int kContactSteps = 250;
constexpr float kStep = 0.02f;  // the game's fixed step
// Heights, speeds and the contact check's step are chosen so that every position is a
// multiple of 1/64: both engines then compute the same coordinates exactly, and no contact
// hinges on a rounding difference between them.
constexpr float kLattice = 1.0f / 64;
constexpr float kCheckStep = kLattice;
constexpr float kBoardTop = 3, kBoardBottom = -3, kHalfWidth = 3;

struct StaticBox {
  const char* layer;
  Vector2 at, size;
};

// Edges, props on the 5 × 5 inner crossings, a board slot under each prop, and the tray's
// 3 × 6 slots below the board. Props come first after the edges, in row order, so that a
// prop's number is its place among the props.
constexpr int kEdges = 4;
constexpr int kProps = 25;

std::vector<StaticBox> BoardPieces() {
  std::vector<StaticBox> pieces = {
      {"Boundary2", {0, kBoardTop}, {6, 0.02f}},
      {"Boundary1", {0, kBoardBottom}, {6, 0.02f}},
      {"Boundary2", {-kHalfWidth, 0}, {0.02f, 6}},
      {"Boundary2", {kHalfWidth, 0}, {0.02f, 6}},
  };
  std::vector<StaticBox> slots;
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 5; ++col) {
      const Vector2 at{static_cast<float>(col - 2), static_cast<float>(2 - row)};
      pieces.push_back({"Prop", at, {0.648f, 0.648f}});
      slots.push_back({"Slot", at, {0.6f, 0.6f}});
    }
  }
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 6; ++col) {
      slots.push_back({"Slot", {col - 2.5f, kBoardBottom - 0.8f - static_cast<float>(row)}, {0.54f, 0.54f}});
    }
  }
  pieces.insert(pieces.end(), slots.begin(), slots.end());
  return pieces;
}

struct BeamStart {
  int column;  // light source 0 … 4, at x = column − 2
  float y, speed;
};

std::vector<BeamStart> BeamStarts() {
  std::mt19937 rng(7);
  const int steps = static_cast<int>((kBoardTop - kBoardBottom) / kLattice);
  std::uniform_int_distribution<int> height(0, steps - 1);
  std::uniform_int_distribution<int> speed(5, 30);
  std::vector<BeamStart> starts;
  for (int i = 0; i < kBeams; ++i) {
    starts.push_back({i % 5, kBoardBottom + static_cast<float>(height(rng)) * kLattice, static_cast<float>(speed(rng))});
  }
  return starts;
}

float ColumnX(int column) { return static_cast<float>(column - 2); }

/// A beam–prop contact begin: the step whose end positions first overlap, beam and prop.
using PropBegin = std::tuple<int, int, int>;

// Our world ------------------------------------------------------------------------------

/// Counts its beam's contacts and, while a log is given, records those with props.
struct BeamProbe : Component {
  int beam = 0;
  long* enters = nullptr;
  const std::unordered_map<const GameObject*, int>* props = nullptr;
  std::vector<PropBegin>* log = nullptr;
  const int* step = nullptr;
  void OnTriggerEnter2D(Collider2D& other) override {
    ++*enters;
    if (!log) return;
    if (const auto prop = props->find(&other.gameObject()); prop != props->end()) {
      log->emplace_back(*step, beam, prop->second);
    }
  }
};

/// The board in our grid world, beams under their light sources as in the game.
class GridBoard {
 public:
  GridBoard() : scene(engine.LoadScene("Bench")), world(engine.Subsystem<PhysicsWorld>()) {
    world.SetCellSize(1, {0, 0});  // board crossings at whole numbers
    const std::vector<StaticBox> pieces = BoardPieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
      GameObject& obj = scene.CreateObject(pieces[i].layer);
      obj.layer = PhysicsLayers::LayerFromName(pieces[i].layer);
      obj.transform().SetLocalPosition({pieces[i].at.x, pieces[i].at.y, 0});
      obj.AddComponent<BoxCollider2D>().SetSize(pieces[i].size);
      if (i >= kEdges && i < kEdges + kProps) props.emplace(&obj, static_cast<int>(i) - kEdges);
    }
    std::vector<Transform*> sources;
    for (int column = 0; column < 5; ++column) {
      GameObject& source = scene.CreateObject("LightSource");
      source.transform().SetLocalPosition({ColumnX(column), kBoardBottom, 0});
      sources.push_back(&source.transform());
    }
    const int launched = PhysicsLayers::LayerFromName("Light1");
    for (const BeamStart& start : BeamStarts()) {
      GameObject& beam = scene.CreateObject("Light", sources[static_cast<size_t>(start.column)]);
      beam.layer = launched;
      beam.transform().SetLocalPosition({0, start.y - kBoardBottom, 0});
      beam.AddComponent<BoxCollider2D>().SetSize({0.1f, 0.1f});
      auto& body = beam.AddComponent<Rigidbody2D>();
      body.SetVelocity({0, start.speed});
      auto& probe = beam.AddComponent<BeamProbe>();
      probe.beam = static_cast<int>(beams.size());
      probe.enters = &enters;
      probe.props = &props;
      probe.step = &steps;
      beams.push_back(&body);
      probes.push_back(&probe);
    }
  }

  void Step(float dt) {
    ++steps;
    world.FixedStep(dt);
    for (Rigidbody2D* body : beams) {
      if (body->transform().localPosition().y <= kBoardTop - kBoardBottom) continue;
      body->Teleport(body->transform().parent()->position().XY());
      ++respawns;
    }
  }

  void Record(std::vector<PropBegin>* log) {
    for (BeamProbe* probe : probes) probe->log = log;
  }

  long enters = 0, respawns = 0;
  int steps = 0;

 private:
  Engine engine;
  Scene& scene;
  PhysicsWorld& world;
  std::unordered_map<const GameObject*, int> props;
  std::vector<Rigidbody2D*> beams;
  std::vector<BeamProbe*> probes;
};

// Box2D ----------------------------------------------------------------------------------

// Fixture tags: beams by number, props by number past kPropTag, the rest 0.
constexpr uintptr_t kBeamTag = 1, kPropTag = 1u << 20;

/// Counts contacts begun and, while a log is given, records those of a beam with a prop.
/// Box2D updates contacts at the start of a step, from where the previous step left the
/// bodies, so a begin is logged against the previous step.
class BeginListener : public b2ContactListener {
 public:
  void BeginContact(b2Contact* contact) override {
    ++enters;
    if (!log) return;
    uintptr_t a = contact->GetFixtureA()->GetUserData().pointer;
    uintptr_t b = contact->GetFixtureB()->GetUserData().pointer;
    if (a > b) std::swap(a, b);
    if (a >= kBeamTag && a < kPropTag && b >= kPropTag) {
      log->emplace_back(*step - 1, static_cast<int>(a - kBeamTag), static_cast<int>(b - kPropTag));
    }
  }
  long enters = 0;
  std::vector<PropBegin>* log = nullptr;
  const int* step = nullptr;
};

b2Filter LayerFilter(int layer) {
  b2Filter filter;
  filter.categoryBits = static_cast<uint16>(PhysicsLayers::Bit(layer));
  filter.maskBits = static_cast<uint16>(PhysicsLayers::MeetMask(layer));
  return filter;
}

// Box2D pads polygons with a thin skin; sensors need none, and without it both engines test
// the same boxes.
void AddSensorBox(b2Body& body, Vector2 size, int layer, uintptr_t tag) {
  b2PolygonShape shape;
  shape.SetAsBox(size.x / 2, size.y / 2);
  shape.m_radius = 0;
  b2FixtureDef def;
  def.shape = &shape;
  def.isSensor = true;
  def.filter = LayerFilter(layer);
  def.userData.pointer = tag;
  body.CreateFixture(&def);
}

/// The same board in Box2D; beams are put back by position, as Box2D has no continuous
/// detection for sensors.
class Box2DBoard {
 public:
  Box2DBoard() : world(b2Vec2(0, 0)) {
    world.SetAllowSleeping(false);
    listener.step = &steps;
    world.SetContactListener(&listener);
    const std::vector<StaticBox> pieces = BoardPieces();
    for (size_t i = 0; i < pieces.size(); ++i) {
      b2BodyDef def;
      def.position.Set(pieces[i].at.x, pieces[i].at.y);
      const bool prop = i >= kEdges && i < kEdges + kProps;
      AddSensorBox(*world.CreateBody(&def), pieces[i].size, PhysicsLayers::LayerFromName(pieces[i].layer),
                   prop ? kPropTag + (i - kEdges) : 0);
    }
    const int launched = PhysicsLayers::LayerFromName("Light1");
    for (const BeamStart& start : BeamStarts()) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.gravityScale = 0;
      def.fixedRotation = true;
      def.position.Set(ColumnX(start.column), start.y);
      def.linearVelocity.Set(0, start.speed);
      b2Body* beam = world.CreateBody(&def);
      AddSensorBox(*beam, {0.1f, 0.1f}, launched, kBeamTag + beams.size());
      beams.push_back(beam);
    }
  }

  void Step(float dt) {
    ++steps;
    world.Step(dt, 8, 3);
    for (b2Body* body : beams) {
      if (body->GetPosition().y <= kBoardTop) continue;
      body->SetTransform(b2Vec2(body->GetPosition().x, kBoardBottom), 0);
      ++respawns;
    }
  }

  void Record(std::vector<PropBegin>* log) { listener.log = log; }

  BeginListener listener;
  long respawns = 0;
  int steps = 0;

 private:
  b2World world;
  std::vector<b2Body*> beams;
};

// Benchmarks ------------------------------------------------------------------------------

void BM_GridWorldStep(benchmark::State& state) {
  GridBoard board;
  for (int i = 0; i < kWarmUpSteps; ++i) board.Step(kStep);
  board.enters = board.respawns = 0;
  for (auto _ : state) board.Step(kStep);
  const auto steps = static_cast<double>(state.iterations());
  state.counters["enters/step"] = static_cast<double>(board.enters) / steps;
  state.counters["respawns/step"] = static_cast<double>(board.respawns) / steps;
  // Counted outside the timing loop, which allocates for its own bookkeeping.
  const long allocationsBefore = allocations.load();
  for (int i = 0; i < kCheckSteps; ++i) board.Step(kStep);
  state.counters["allocs/step"] = static_cast<double>(allocations.load() - allocationsBefore) / kCheckSteps;
}
BENCHMARK(BM_GridWorldStep)->Unit(benchmark::kMillisecond);

// One iteration steps each world once; each step is timed on its own.
void BM_OursVsBox2D(benchmark::State& state) {
  GridBoard ours;
  Box2DBoard box2d;
  for (int i = 0; i < kWarmUpSteps; ++i) {
    ours.Step(kStep);
    box2d.Step(kStep);
  }
  using Clock = std::chrono::steady_clock;
  Clock::duration oursTime{}, box2dTime{};
  for (auto _ : state) {
    const auto start = Clock::now();
    ours.Step(kStep);
    const auto middle = Clock::now();
    box2d.Step(kStep);
    oursTime += middle - start;
    box2dTime += Clock::now() - middle;
  }
  const auto steps = static_cast<double>(state.iterations());
  const auto ms = [steps](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count() / steps; };
  state.counters["oursMsPerStep"] = ms(oursTime);
  state.counters["box2dMsPerStep"] = ms(box2dTime);
  state.counters["box2dOverOurs"] = ms(box2dTime) / ms(oursTime);
}
BENCHMARK(BM_OursVsBox2D)->Unit(benchmark::kMillisecond)->MinTime(2);

std::string Describe(const PropBegin& begin) {
  const auto [step, beam, prop] = begin;
  return "step " + std::to_string(step) + ", beam " + std::to_string(beam) + ", prop " + std::to_string(prop);
}

// Empty when both logs hold the same begins; else the first that only one of them has.
std::string CompareBegins(std::vector<PropBegin> ours, std::vector<PropBegin> box2d) {
  std::sort(ours.begin(), ours.end());
  std::sort(box2d.begin(), box2d.end());
  std::vector<PropBegin> onlyOurs, onlyBox2D;
  std::set_difference(ours.begin(), ours.end(), box2d.begin(), box2d.end(), std::back_inserter(onlyOurs));
  std::set_difference(box2d.begin(), box2d.end(), ours.begin(), ours.end(), std::back_inserter(onlyBox2D));
  if (!onlyOurs.empty()) {
    return std::to_string(onlyOurs.size()) + " begins only in ours, first at " + Describe(onlyOurs.front());
  }
  if (!onlyBox2D.empty()) {
    return std::to_string(onlyBox2D.size()) + " begins only in Box2D, first at " + Describe(onlyBox2D.front());
  }
  return {};
}

// Box2D reports a step's begins during the next step, so it steps once more than ours.
void BM_SamePropContacts(benchmark::State& state) {
  std::vector<PropBegin> oursLog, box2dLog;
  std::string mismatch;
  for (auto _ : state) {
    GridBoard ours;
    Box2DBoard box2d;
    for (int i = 0; i < kContactWarmUpSteps; ++i) {
      ours.Step(kCheckStep);
      box2d.Step(kCheckStep);
    }
    box2d.Step(kCheckStep);
    oursLog.clear();
    box2dLog.clear();
    ours.Record(&oursLog);
    box2d.Record(&box2dLog);
    for (int i = 0; i < kContactSteps; ++i) {
      ours.Step(kCheckStep);
      box2d.Step(kCheckStep);
    }
    mismatch = CompareBegins(oursLog, box2dLog);
  }
  state.counters["propBegins"] = static_cast<double>(oursLog.size());
  if (!mismatch.empty()) state.SkipWithError(("prop contacts differ: " + mismatch).c_str());
}
BENCHMARK(BM_SamePropContacts)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
