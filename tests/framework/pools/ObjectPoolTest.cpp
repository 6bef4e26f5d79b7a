/*
 * Checks the object pool through its static calls: returned objects come out newest first, a new
 * one is made when none is idle, and idle objects are counted per type. Both tests share one pool
 * within the process, so what a test leaves idle can be seen by later code, and the first test
 * releases its two types at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/pools/ObjectPool.h"

namespace {

using Core::ObjectPool;

struct Bullet {
  int id = 0;
};
struct Spark {};

TEST(ObjectPool, TakeGivesTheLastReturnedFirstThenNewObjects) {
  auto a = std::make_unique<Bullet>();
  auto b = std::make_unique<Bullet>();
  Bullet* first = a.get();
  Bullet* second = b.get();
  ObjectPool::Return(std::move(a));
  ObjectPool::Return(std::move(b));
  // A null pointer is accepted but not counted, and the Spark below is counted under its own type,
  // so two Bullets remain idle.
  ObjectPool::Return(std::unique_ptr<Bullet>());
  ObjectPool::Return(std::make_unique<Spark>());
  EXPECT_EQ(ObjectPool::IdleCount<Bullet>(), 2);

  EXPECT_EQ(ObjectPool::Take<Bullet>().get(), second);
  EXPECT_EQ(ObjectPool::Take<Bullet>().get(), first);
  // Both pooled Bullets are gone by now, so this one is newly made and has the default id.
  auto fresh = ObjectPool::Take<Bullet>();
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->id, 0);
  EXPECT_EQ(ObjectPool::IdleCount<Spark>(), 1);
  ObjectPool::ReleaseAll<Spark>();
  ObjectPool::ReleaseAll<Bullet>();
  EXPECT_EQ(ObjectPool::IdleCount<Spark>(), 0);
}

TEST(ObjectPool, PooledListsComeBackEmpty) {
  auto ints = std::make_unique<std::vector<int>>(std::vector<int>{1, 2, 3});
  const std::vector<int>* returned = ints.get();
  ObjectPool::Return(std::move(ints));
  auto taken = ObjectPool::TakeListInt();
  EXPECT_EQ(taken.get(), returned);
  EXPECT_TRUE(taken->empty());

  ObjectPool::Return(std::make_unique<std::vector<int64_t>>(std::vector<int64_t>{1LL << 40}));
  EXPECT_TRUE(ObjectPool::TakeListLong()->empty());
}

}  // namespace
