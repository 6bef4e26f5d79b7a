#pragma once
#include <any>
#include <string>
#include <vector>

namespace KVEvent {

/// The arguments pushed with an event, in the order they were given.
struct MEventArgs {
  std::vector<std::any> args;
};

/// One pushed event: its type, its sender (empty for none) and its arguments.
struct Event {
  std::string type;
  std::any obj;
  MEventArgs eventArgs;
};

}  // namespace KVEvent
