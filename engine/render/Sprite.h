#pragma once
#include <string>

/// A picture by resource path (below assets/, without extension, e.g. "Sprites/prop_add").
/// The renderer resolves and caches the texture; an empty path is no picture.
struct Sprite {
  std::string path;

  bool IsValid() const { return !path.empty(); }
  explicit operator bool() const { return IsValid(); }
  bool operator==(const Sprite&) const = default;
};
