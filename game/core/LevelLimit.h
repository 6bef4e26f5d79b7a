#pragma once

/// The highest level the game reads from the store, for upgrades and props alike. No player
/// comes near it; a larger stored level is data the game did not write, and since a level's
/// values are worked out one level at a time, taking it as written would stall the start-up.
inline constexpr int maxStoredLevel = 1'000'000;
