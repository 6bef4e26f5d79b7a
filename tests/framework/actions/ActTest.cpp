/*
 * Plays trees of serial and parallel lists on the engine's clock and compares what happened, and
 * when, with an expected trace. The leaves are TimedAct objects: starting one schedules a timer,
 * and when engine.Frame passes its time the leaf stamps its end and calls Finish, which lets its
 * list start the next child or end. Leaves and the lists' finish callback write to the fixture's
 * one trace, which so keeps the order between them. A test sets delays and callbacks first, starts
 * the root, then moves time with Run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/actions/ActParallel.h"
#include "framework/actions/ActSerial.h"

namespace {

// What happened, as "name+time" for starts and "name-time" for ends, in game seconds.
using Trace = std::vector<std::string>;

// Hundredths of a second keep the trace in whole numbers: 1.75 gives 175. Adding 0.5 before the
// cast rounds, so 0.4999999 still gives 50.
std::string Stamp(const std::string& what) {
  const double t = Engine::Get().Time().time;
  return what + std::to_string(static_cast<int>(t * 100 + 0.5));
}

// A leaf that runs for a set time on the timer scheduler, as a tween leaf would.
class TimedAct : public Act {
 public:
  TimedAct(std::string actName, double seconds, Trace& trace) : name(std::move(actName)), duration(seconds), log(&trace) {}
  // The timer's callback holds this, so a leaf freed while running must take its timer with it.
  ~TimedAct() override { Engine::Get().Timers().Cancel(running); }

  void Play() override {
    Act::Play();
    ++plays;
    log->push_back(Stamp(name + "+"));
    // A replay of a running leaf drops the earlier timer, which would otherwise write a second
    // end.
    Engine::Get().Timers().Cancel(running);
    running = Engine::Get().Timers().Schedule(nullptr, name, duration, [this] {
      // Stamped before Finish, since Finish can start the next leaf within the same call; a-50
      // then stands before b+50.
      log->push_back(Stamp(name + "-"));
      Finish();
    });
  }
  void Stop() override {
    Engine::Get().Timers().Cancel(running);
    ++stops;
    Act::Stop();
  }

  std::string name;
  double duration;
  Trace* log;
  TimerHandle running;
  int plays = 0;
  int stops = 0;
};

class ActTest : public ::testing::Test {
 protected:
  void Run(double seconds) {
    // Time moves in whole quarter seconds, so Run(0.75) is three frames. The small tolerance keeps
    // a rounding error from adding one more.
    for (double t = 0; t < seconds - 1e-9; t += 0.25) engine.Frame(0.25);
  }

  template <class List>
  std::unique_ptr<List> MakeList(std::initializer_list<std::pair<const char*, double>> leaves) {
    auto list = std::make_unique<List>();
    for (const auto& [name, seconds] : leaves) list->AddChildAct(std::make_unique<TimedAct>(name, seconds, trace));
    return list;
  }

  void CountEnds(Act& act) {
    act.SetFinishCallBack([this](Act&) {
      ++ends;
      trace.push_back(Stamp("end@"));
    });
  }

  Engine engine;
  Trace trace;
  int ends = 0;
};

TEST_F(ActTest, SerialPlaysEachChildWhenThePreviousEnds) {
  auto serial = MakeList<ActSerial>({{"a", 0.5}, {"b", 0.25}, {"c", 1.0}});
  CountEnds(*serial);
  serial->Play();
  EXPECT_TRUE(serial->playing());
  Run(3);
  EXPECT_EQ(trace, (Trace{"a+0", "a-50", "b+50", "b-75", "c+75", "c-175", "end@175"}));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(serial->playing());
  EXPECT_TRUE(serial->finished());
}

TEST_F(ActTest, ParallelEndsOnceWhenItsLongestChildEnds) {
  auto parallel = MakeList<ActParallel>({{"short", 1.0}, {"long", 2.0}});
  CountEnds(*parallel);
  parallel->Play();
  Run(3);
  EXPECT_EQ(trace, (Trace{"short+0", "long+0", "short-100", "long-200", "end@200"}));
  EXPECT_EQ(ends, 1);
}

// BeginPlay waits for the list's own 0.5 s, so a runs from 0.5 to 1.0. Then b waits 0.75 s and
// runs from 1.75 to 2.25: its delay counts from the end of a, not from the start of the list.
TEST_F(ActTest, DelayPostponesTheStartOnly) {
  auto serial = MakeList<ActSerial>({{"a", 0.5}, {"b", 0.5}});
  serial->child(1)->SetDely(0.75);
  CountEnds(*serial);
  serial->SetDely(0.5);
  serial->BeginPlay();
  EXPECT_TRUE(trace.empty());
  Run(3);
  EXPECT_EQ(trace, (Trace{"a+50", "a-100", "b+175", "b-225", "end@225"}));
  EXPECT_EQ(static_cast<TimedAct*>(serial->child(1))->plays, 1);
}

// The parallel list starts at 0.25. There left waits until 0.5 and ends at 1.0, while right ends
// at 1.25. The empty list passes the turn on in the same instant, so outro also starts at 1.25.
TEST_F(ActTest, NestedTreeFinishesInOrder) {
  auto root = std::make_unique<ActSerial>();
  root->AddChildAct(std::make_unique<TimedAct>("intro", 0.25, trace));
  auto both = MakeList<ActParallel>({{"left", 0.5}, {"right", 1.0}});
  both->child(0)->SetDely(0.25);
  root->AddChildAct(std::move(both));
  root->AddChildAct(std::make_unique<ActSerial>());  // empty: ends at once
  root->AddChildAct(std::make_unique<TimedAct>("outro", 0.25, trace));
  CountEnds(*root);
  root->Play();
  Run(3);
  EXPECT_EQ(trace, (Trace{"intro+0", "intro-25", "right+25", "left+50", "left-100", "right-125", "outro+125",
                          "outro-150", "end@150"}));
  EXPECT_EQ(ends, 1);
}

TEST_F(ActTest, StopOnARunningSerialStopsTheCurrentAndLaterChildrenWithoutEnd) {
  auto serial = MakeList<ActSerial>({{"a", 0.5}, {"b", 0.5}, {"c", 0.5}});
  CountEnds(*serial);
  serial->Play();
  Run(0.75);
  // At 0.75 a has ended, b is half done and c has not begun. Stop skips a but reaches c, although
  // c never played.
  serial->Stop();
  Run(3);
  EXPECT_EQ(trace, (Trace{"a+0", "a-50", "b+50"}));
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(serial->playing());
  EXPECT_EQ(static_cast<TimedAct*>(serial->child(0))->stops, 0);
  EXPECT_EQ(static_cast<TimedAct*>(serial->child(1))->stops, 1);
  EXPECT_EQ(static_cast<TimedAct*>(serial->child(2))->stops, 1);
}

TEST_F(ActTest, StopCancelsADelayedStartAndStopsParallelChildren) {
  auto parallel = MakeList<ActParallel>({{"a", 0.5}, {"b", 1.0}});
  parallel->child(1)->SetDely(0.5);
  CountEnds(*parallel);
  parallel->Play();
  Run(0.25);
  // At 0.25 a is running and b's start still waits for 0.5; neither timer may fire after this.
  parallel->Stop();
  Run(3);
  EXPECT_EQ(trace, (Trace{"a+0"}));
  EXPECT_EQ(ends, 0);
}

TEST_F(ActTest, EmptyListsEndAtOnceAndEveryListCanPlayAgain) {
  std::vector<std::unique_ptr<ActList>> empty;
  empty.push_back(std::make_unique<ActSerial>());
  empty.push_back(std::make_unique<ActParallel>());
  for (auto& list : empty) {
    ends = 0;
    CountEnds(*list);
    // An empty list ends inside Play, so it needs no frame and can be played again directly.
    list->Play();
    list->Play();
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(list->playing());
  }
  auto parallel = MakeList<ActParallel>({{"a", 0.25}});
  ends = 0;
  CountEnds(*parallel);
  parallel->Play();
  Run(0.5);
  parallel->Play();
  Run(0.5);
  EXPECT_EQ(ends, 2);
}

TEST_F(ActTest, EditsWhilePlayingAreRefusedWithTheirMessages) {
  std::vector<std::string> errors;
  // The sink writes into the local errors, so the previous one has to be put back before this test
  // returns.
  Log::Sink previous = Log::SetSink([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::Error) errors.emplace_back(line);
  });
  auto serial = MakeList<ActSerial>({{"a", 1.0}});
  auto parallel = MakeList<ActParallel>({{"p", 1.0}});
  Act* first = serial->child(0);
  serial->AddChildAct(std::unique_ptr<Act>());
  serial->RemoveChildAct(static_cast<Act*>(nullptr));
  serial->Play();
  parallel->Play();
  parallel->Play();
  EXPECT_EQ(serial->AddChildAct(std::make_unique<TimedAct>("late", 1.0, trace)), nullptr);
  std::vector<std::unique_ptr<Act>> more;
  more.push_back(std::make_unique<TimedAct>("later", 1.0, trace));
  serial->AddChildAct(std::move(more));
  EXPECT_EQ(serial->RemoveChildAct(first), nullptr);
  Act* const list[] = {first};
  EXPECT_TRUE(serial->RemoveChildAct(list).empty());
  Log::SetSink(std::move(previous));
  // One message for each refused call, in call order; the third comes from the second Play of
  // parallel.
  EXPECT_EQ(errors, (std::vector<std::string>{"行为节点为空", "要移除的子节点为null", "行为正在播放中",
                                              "行为正在播放中，不能新增子节点", "行为正在播放中，不能新增子节点列表",
                                              "行为正在播放，不能移除子节点", "行为正在播放中，不能移除子节点列表"}));
  EXPECT_EQ(serial->childCount(), 1);
  serial->Stop();
  auto removed = serial->RemoveChildAct(first);
  EXPECT_EQ(removed.get(), first);
  EXPECT_EQ(serial->childCount(), 0);
}

TEST_F(ActTest, ReleaseDropsTheCallbackThePendingStartAndTheChildren) {
  auto serial = MakeList<ActSerial>({{"a", 0.5}, {"b", 0.5}});
  CountEnds(*serial);
  serial->SetDely(0.5);
  serial->BeginPlay();
  serial->Release();
  EXPECT_TRUE(serial->released());
  EXPECT_EQ(serial->delayTime(), 0);
  EXPECT_EQ(serial->childCount(), 0);
  Run(2);
  EXPECT_TRUE(trace.empty());
  serial->Finish();
  EXPECT_EQ(ends, 0);
}

// When a ends at 0.25, timed ends, root starts instant, and instant's empty children end at once,
// which ends root. The callback then releases the tree while the calls of these lists are still on
// the stack, so none of them may use freed children on the way back.
TEST_F(ActTest, ReleasingTheTreeFromItsOwnFinishCallbackIsSafe) {
  // The second parallel list ends inside its own Play, while it still walks its children.
  auto root = std::make_unique<ActSerial>();
  auto timed = MakeList<ActParallel>({{"a", 0.25}});
  timed->AddChildAct(std::make_unique<ActSerial>());
  auto instant = std::make_unique<ActParallel>();
  instant->AddChildAct(std::make_unique<ActSerial>());
  instant->AddChildAct(std::make_unique<ActSerial>());
  root->AddChildAct(std::move(timed));
  root->AddChildAct(std::move(instant));
  root->SetFinishCallBack([&](Act& act) {
    ++ends;
    act.Release();
  });
  root->Play();
  Run(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(root->childCount(), 0);
}

TEST_F(ActTest, RemovedChildOutlivingItsListReportsToNobody) {
  auto serial = MakeList<ActSerial>({{"a", 0.25}});
  std::unique_ptr<Act> child = serial->RemoveChildAct(serial->child(0));
  // The child must not keep a link to the list, which is gone before the child ends.
  serial.reset();
  child->Play();
  Run(0.5);
  EXPECT_TRUE(child->finished());
}

// TimedAct's destructor cancels only running, which is not set before Play. The waiting start is a
// timer of its own that the base class has to cancel.
TEST_F(ActTest, DestroyingAnActionCancelsItsDelayedStart) {
  auto leaf = std::make_unique<TimedAct>("a", 0.25, trace);
  leaf->SetDely(0.5);
  leaf->BeginPlay();
  EXPECT_EQ(engine.Timers().pendingCount(), 1u);
  leaf.reset();
  EXPECT_EQ(engine.Timers().pendingCount(), 0u);
  Run(1);
  EXPECT_TRUE(trace.empty());
}

}  // namespace
