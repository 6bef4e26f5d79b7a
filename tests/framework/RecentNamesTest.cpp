/*
 * Checks that taking the recent names empties the list and that a full list drops its oldest
 * entries.
 */
#include "framework/RecentNames.h"

#include <gtest/gtest.h>

#include <string>

TEST(RecentNames, TakeEmptiesAndKeepsOnlyTheNewestAtCapacity) {
  RecentNames recent;
  recent.Add("a");
  recent.Add("b");
  EXPECT_EQ(recent.Take(), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(recent.Take().empty());

  // Adds three more than fit, so "0", "1" and "2" are dropped.
  for (size_t i = 0; i < RecentNames::kCapacity + 3; ++i) recent.Add(std::to_string(i));
  const std::vector<std::string> taken = recent.Take();
  ASSERT_EQ(taken.size(), RecentNames::kCapacity);
  EXPECT_EQ(taken.front(), "3");
  EXPECT_EQ(taken.back(), std::to_string(RecentNames::kCapacity + 2));
}
