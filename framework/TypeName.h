#pragma once
#include <string>
#include <string_view>

/// The full name of a type as the game writes it: namespaces joined with ".", as in
/// "KVEvent.EventManager". Read from the compiler's own function signature.
template <class T>
std::string FullTypeName() {
  std::string_view sig = __PRETTY_FUNCTION__;
  const std::string_view marker = "T = ";
  const size_t start = sig.find(marker) + marker.size();
  const size_t end = sig.find_first_of(";]", start);
  const std::string_view cpp = sig.substr(start, end - start);
  std::string name;
  name.reserve(cpp.size());
  for (size_t i = 0; i < cpp.size(); ++i) {
    if (cpp[i] == ':' && i + 1 < cpp.size() && cpp[i + 1] == ':') {
      name.push_back('.');
      ++i;
    } else {
      name.push_back(cpp[i]);
    }
  }
  return name;
}
