/*
 * Plays a series of broken film descriptions through one movie component and counts how often it
 * reports that it finished.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/FullScreenMovie.h"

namespace {

namespace fs = std::filesystem;

// A film that cannot be read finishes at once, whatever is wrong in it.
TEST(FullScreenMovie, AnUnreadableFilmFinishesAtOnce) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("beamora-film-" + std::to_string(::getpid()));
  fs::create_directories(root);
  // The cases are text that does not parse, a rate of the wrong type, one too large for a double,
  // a zero rate, and frames that are not a list.
  const std::vector<std::string> films{
      "not json",
      R"({"frameRate": "fast", "frames": ["a"]})",
      R"({"frameRate": 7e777, "frames": ["a"]})",
      R"({"frameRate": 0, "frames": ["a"]})",
      R"({"frameRate": 12, "frames": "a"})",
  };
  EngineConfig config;
  config.assetRoot = root;
  Engine engine(std::move(config));
  FullScreenMovie& movie = engine.ActiveScene().CreateObject("Movie").AddComponent<FullScreenMovie>();
  int finished = 0;
  movie.finished.AddListener([&] { ++finished; });
  for (size_t i = 0; i < films.size(); ++i) {
    // The temporary stream closes at the end of this statement, so the whole film is on disk
    // before Play reads it.
    std::ofstream(root / "film.json", std::ios::trunc) << films[i];
    movie.Play("film.json");
    EXPECT_FALSE(movie.isPlaying()) << films[i];
    EXPECT_EQ(finished, static_cast<int>(i + 1)) << films[i];
  }
  fs::remove_all(root);
}

}  // namespace
