#pragma once
#include <cstdint>
#include <string>

/// Counts the assignments of the sprite that holds it, so that a renderer can tell in one
/// comparison whether its sprite was replaced since it last resolved the texture. A copy
/// starts its own count; the count is no part of the sprite's value.
class SpriteRevision {
 public:
  SpriteRevision() = default;
  SpriteRevision(const SpriteRevision&) {}
  SpriteRevision& operator=(const SpriteRevision&) {
    ++count;
    return *this;
  }
  uint64_t value() const { return count; }

 private:
  uint64_t count = 0;
};

/// A picture by resource path (below assets/, without extension, e.g. "Sprites/prop_add").
/// The renderer resolves and caches the texture; an empty path is no picture. Replace the
/// whole sprite (`renderer.sprite = Sprite{path}`) to show another picture.
struct Sprite {
  std::string path;
  SpriteRevision revision{};

  bool IsValid() const { return !path.empty(); }
  explicit operator bool() const { return IsValid(); }
  bool operator==(const Sprite& other) const { return path == other.path; }
};
