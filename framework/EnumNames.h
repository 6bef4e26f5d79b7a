#pragma once
#include <array>
#include <optional>
#include <string_view>

/// Reads a member name; none for anything else. Each enumeration specialises it beside its names.
template <class E>
std::optional<E> EnumFromName(std::string_view name);

/// Number of members of each enumeration, for loops and range checks.
template <class E>
constexpr int EnumCount();

/// Member names of an enumeration whose values run 0, 1, 2 …, kept as a table of names.
namespace EnumNames {

/// The name of `v`; empty for a value outside the table.
template <class E, size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E v) {
  const auto i = static_cast<size_t>(v);
  return i < N ? names[i] : std::string_view{};
}

/// The value named `name`; none for anything else.
template <class E, size_t N>
std::optional<E> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace EnumNames
