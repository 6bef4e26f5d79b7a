#pragma once
#include <cstdint>
#include <random>

/// The engine's source of random draws; one seed makes a run repeatable.
class Random {
 public:
  explicit Random(uint64_t seed = std::random_device{}()) : engine(seed) {}
  void Seed(uint64_t seed) { engine.seed(seed); }

  /// Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine);
  }
  /// Number in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine);
  }

 private:
  std::mt19937_64 engine;
};
