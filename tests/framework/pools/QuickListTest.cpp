/*
 * Pins down how the list manages its buffer and its order: when the capacity grows, what removal
 * does to the other elements, and which calls keep, shrink or free the storage. Elements copies
 * the first Count() entries into a vector so that whole contents can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pools/QuickList.h"

namespace {

template <class T>
std::vector<T> Elements(const QuickList<T>& list) {
  std::vector<T> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i]);
  return out;
}

TEST(QuickList, GrowsFromEightTo32ThenDoubles) {
  QuickList<int> list;
  struct Step {
    int count;
    int capacity;
  };
  // One list runs through all the steps, so the counts must rise. The 9th element takes the
  // capacity from 8 to 32, the 33rd to 64 and the 65th to 128.
  for (const Step& step : {Step{8, 8}, Step{9, 32}, Step{32, 32}, Step{33, 64}, Step{65, 128}}) {
    while (list.Count() < step.count) list.Add(list.Count());
    EXPECT_EQ(list.Capacity(), step.capacity) << step.count;
  }
  for (int i = 0; i < list.Count(); ++i) ASSERT_EQ(list[i], i);

  // A capacity of zero cannot grow by doubling, so the first Add goes straight to 32. A chosen
  // capacity of 40 doubles to 80 at the 41st element.
  QuickList<int> none(0);
  none.Add(1);
  EXPECT_EQ(none.Capacity(), 32);
  QuickList<int> sized(40);
  for (int i = 0; i < 41; ++i) sized.Add(i);
  EXPECT_EQ(sized.Capacity(), 80);
}

TEST(QuickList, RemovingKeepsTheOrderOfTheRest) {
  QuickList<std::string> list;
  for (const char* s : {"a", "b", "c", "b", "d"}) list.Add(s);
  // Only the first match goes; the later "b" stays.
  list.Remove("b");
  EXPECT_EQ(Elements(list), (std::vector<std::string>{"a", "c", "b", "d"}));
  // A value that is absent and the indexes just outside the range, Count() and -1, leave the list
  // as it was.
  list.Remove("zzz");
  list.RemoveAt(list.Count());
  list.RemoveAt(-1);
  EXPECT_EQ(Elements(list), (std::vector<std::string>{"a", "c", "b", "d"}));
  list.RemoveAt(0);
  list.RemoveAt(list.Count() - 1);
  EXPECT_EQ(Elements(list), (std::vector<std::string>{"c", "b"}));
}

TEST(QuickList, ClearKeepsTheBufferReleaseAndTrimFreeIt) {
  QuickList<int> list;
  for (int i = 0; i < 10; ++i) list.Add(i);
  list.Clear();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 32);
  // Clear resets the count alone: the old element is still in the buffer and can be read past
  // Count().
  EXPECT_EQ(list[3], 3);

  for (int i = 0; i < 5; ++i) list.Add(i * 10);
  // ToArray first cuts the capacity to the 5 elements, then exposes the list's own storage, so the
  // write to array[0] below shows up in the list.
  auto array = list.ToArray();
  EXPECT_EQ(list.Capacity(), 5);
  EXPECT_EQ(std::vector<int>(array.begin(), array.end()), (std::vector<int>{0, 10, 20, 30, 40}));
  array[0] = 7;
  EXPECT_EQ(list[0], 7);

  list.Release();
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Capacity(), 0);
  EXPECT_TRUE(list.ToArray().empty());
  list.Add(1);
  EXPECT_EQ(list.Capacity(), 32);
  list.Clear();
  list.Trim();
  EXPECT_EQ(list.Capacity(), 0);
}

}  // namespace
