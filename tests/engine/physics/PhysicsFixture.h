/*
 * Builds small scenes of trigger boxes and records the events their objects receive. Box creates
 * an object with a collider and a logger, and Beam adds a moving body to such a box. All loggers
 * append to one shared vector, so a test can check the order across objects or filter one object's
 * lines with EventsOf.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

/// Writes each trigger event its object receives as "self+other" (enter) or "self-other" (exit).
struct TriggerLog : Component {
  // Keeps a pointer to the caller's vector, which must still exist whenever an event arrives.
  explicit TriggerLog(std::vector<std::string>& lines) : lines(&lines) {}
  void OnTriggerEnter2D(Collider2D& other) override { Write('+', other); }
  void OnTriggerExit2D(Collider2D& other) override { Write('-', other); }
  void Write(char kind, Collider2D& other) { lines->push_back(gameObject().name() + kind + other.gameObject().name()); }
  std::vector<std::string>* lines;
};

/// A scene of trigger boxes stepped one physics step per frame.
class PhysicsFixture : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.LoadScene("Test");
  PhysicsWorld& world = engine.Subsystem<PhysicsWorld>();
  std::vector<std::string> log;

  GameObject& Box(const std::string& name, const char* layer, Vector2 at, Vector2 size,
                  Transform* parent = nullptr) {
    GameObject& obj = scene.CreateObject(name, parent);
    obj.layer = PhysicsLayers::LayerFromName(layer);
    // Relative to the parent if there is one, otherwise a world position.
    obj.transform().SetLocalPosition({at.x, at.y, 0});
    obj.AddComponent<BoxCollider2D>().SetSize(size);
    obj.AddComponent<TriggerLog>(log);
    return obj;
  }

  GameObject& Beam(const std::string& name, const char* layer, Vector2 at, Vector2 velocity,
                   Transform* parent = nullptr) {
    GameObject& obj = Box(name, layer, at, {0.1f, 0.1f}, parent);
    obj.AddComponent<Rigidbody2D>().SetVelocity(velocity);
    return obj;
  }

  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(GameClock::fixedDeltaTime);
  }

  /// The events that `name`'s object received, in order.
  std::vector<std::string> EventsOf(const std::string& name) const {
    std::vector<std::string> mine;
    for (const std::string& line : log) {
      // The sign must follow the name directly, so "prop" does not also pick up lines of "propA".
      if (line.compare(0, name.size(), name) == 0 && (line[name.size()] == '+' || line[name.size()] == '-')) {
        mine.push_back(line);
      }
    }
    return mine;
  }
};

using Events = std::vector<std::string>;
