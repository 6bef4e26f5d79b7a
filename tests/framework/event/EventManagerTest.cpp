/*
 * Pushes events through the manager and checks which handlers ran, in what order and with what
 * data. A handler binds a method and its object, or a free function, and is registered under an
 * event name; PushEvent packs the name, sender and arguments into an Event and hands it to the
 * handlers of that name. The handlers write to calls, which is shared by the whole file and
 * emptied before each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/event/EventManager.h"

namespace {

using KVEvent::Event;
using KVEvent::EventHandler;
using KVEvent::EventManager;

std::vector<std::string> calls;

struct Listener {
  std::string name;
  std::vector<Event> seen;
  void OnEvent(const std::any&, const Event& e) {
    calls.push_back(name);
    // The copy lets a test look at the event after the push is over.
    seen.push_back(e);
  }
  void OnOther(const std::any&, const Event&) { calls.push_back(name + ".other"); }
};

void FreeHandler(const std::any&, const Event&) { calls.push_back("free"); }

class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  Engine engine;
  Scene& scene = engine.LoadScene("Game");
  // Instance makes a game object on first use, so the engine and scene have to be built before it.
  EventManager& bus = EventManager::Instance();
  Listener a{"A", {}}, b{"B", {}};
};

TEST_F(EventManagerTest, ManagerIsCreatedOnFirstUse) {
  EXPECT_EQ(bus.gameObject().name(), "Singleton of KVEvent.EventManager");
  EXPECT_EQ(&EventManager::Instance(), &bus);
  EXPECT_TRUE(bus.Init());
}

TEST_F(EventManagerTest, HandlersRunInRegistrationOrderWithSenderAndArguments) {
  bus.Register("language_change", EventHandler::Bind<&Listener::OnEvent>(a));
  bus.Register("language_change", EventHandler::Bind<&Listener::OnEvent>(b));
  int sender = 7;
  // std::any gives back only the exact type put in: the sender is an int*, and the text is wrapped
  // in std::string because a bare literal would be stored as const char*.
  bus.PushEvent("language_change", &sender, {std::string("x"), 3});
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
  ASSERT_EQ(a.seen.size(), 1u);
  const Event& e = a.seen[0];
  EXPECT_EQ(e.type, "language_change");
  EXPECT_EQ(std::any_cast<int*>(e.obj), &sender);
  ASSERT_EQ(e.eventArgs.args.size(), 2u);
  EXPECT_EQ(std::any_cast<std::string>(e.eventArgs.args[0]), "x");
  EXPECT_EQ(std::any_cast<int>(e.eventArgs.args[1]), 3);

  bus.PushEvent("language_change");
  EXPECT_FALSE(a.seen.back().obj.has_value());
  EXPECT_TRUE(a.seen.back().eventArgs.args.empty());
}

TEST_F(EventManagerTest, UnRegisterRemovesTheLastEqualHandlerOnly) {
  bus.Register("e", EventHandler::Bind<&Listener::OnEvent>(a));
  bus.Register("e", EventHandler::Bind<&Listener::OnEvent>(b));
  bus.Register("e", EventHandler::Bind<&Listener::OnEvent>(a));
  bus.Register("e", EventHandler::Bind<&FreeHandler>());
  bus.PushEvent("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A", "free"}));

  calls.clear();
  bus.UnRegister("e", EventHandler::Bind<&Listener::OnEvent>(a));   // the later A goes
  bus.UnRegister("e", EventHandler::Bind<&Listener::OnOther>(b));   // other method: no match
  bus.UnRegister("e", EventHandler::Bind<&FreeHandler>());
  // A name without handlers is accepted and changes nothing.
  bus.UnRegister("nobody", EventHandler::Bind<&FreeHandler>());
  bus.PushEvent("e");
  // Had the first A gone instead, the order would be B, A.
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));

  calls.clear();
  bus.UnRegister("e", EventHandler::Bind<&Listener::OnEvent>(a));
  bus.UnRegister("e", EventHandler::Bind<&Listener::OnEvent>(b));
  bus.UnRegister("e", EventHandler::Bind<&Listener::OnEvent>(b));  // nothing left to remove
  bus.PushEvent("e");
  bus.PushEvent("never registered");
  EXPECT_TRUE(calls.empty());
}

struct Reentrant {
  EventManager* bus;
  Listener* late;
  Listener* removed;
  void OnEvent(const std::any&, const Event&) {
    calls.push_back("R");
    bus->Register("e", EventHandler::Bind<&Listener::OnEvent>(*late));
    bus->UnRegister("e", EventHandler::Bind<&Listener::OnEvent>(*removed));
    bus->UnRegister("e", EventHandler::Bind<&Reentrant::OnEvent>(*this));
  }
};

// r adds a, removes b and removes itself while the push runs. The first push still calls b and not
// a; the second finds a alone.
TEST_F(EventManagerTest, EditsDuringAPushTakeEffectFromTheNextPush) {
  Reentrant r{&bus, &a, &b};
  bus.Register("e", EventHandler::Bind<&Reentrant::OnEvent>(r));
  bus.Register("e", EventHandler::Bind<&Listener::OnEvent>(b));
  bus.PushEvent("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"R", "B"}));
  calls.clear();
  bus.PushEvent("e");
  EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

TEST_F(EventManagerTest, ReleaseRemovesEveryEntry) {
  bus.Register("e", EventHandler::Bind<&Listener::OnEvent>(a));
  bus.Register("f", EventHandler::Bind<&Listener::OnEvent>(b));
  bus.Release();
  bus.PushEvent("e");
  bus.PushEvent("f");
  EXPECT_TRUE(calls.empty());
}

}  // namespace
