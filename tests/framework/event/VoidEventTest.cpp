/*
 * Checks that a VoidEvent calls its listeners in the order added and that edits made during an
 * Invoke leave that Invoke unchanged.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/event/VoidEvent.h"

namespace {

TEST(VoidEvent, ListenersRunInOrderAndEditsWaitForTheNextInvoke) {
  VoidEvent event;
  std::vector<std::string> calls;
  // Declared ahead so that the listener can capture it by reference and read the number
  // AddListener returns afterwards.
  int second = 0;
  event.AddListener([&] { calls.push_back("first"); });
  second = event.AddListener([&] {
    calls.push_back("second");
    event.RemoveListener(second);
    event.AddListener([&] { calls.push_back("added"); });
  });
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  event.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
  event.RemoveAllListeners();
  calls.clear();
  event.Invoke();
  EXPECT_TRUE(calls.empty());
}

}  // namespace
