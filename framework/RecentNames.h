#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The last few names something produced (clips played, tips shown), for the driver's dump and
/// tests. Bounded, so a game that nobody reads them from does not grow without end.
class RecentNames {
 public:
  static constexpr size_t kCapacity = 512;

  void Add(std::string_view name) {
    if (names.size() == kCapacity) names.pop_front();
    names.emplace_back(name);
  }

  /// The names since the previous call, oldest first (at most kCapacity); clears the list.
  std::vector<std::string> Take() {
    std::vector<std::string> taken(std::make_move_iterator(names.begin()), std::make_move_iterator(names.end()));
    names.clear();
    return taken;
  }

 private:
  std::deque<std::string> names;
};
