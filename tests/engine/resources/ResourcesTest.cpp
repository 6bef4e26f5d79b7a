/*
 * Checks how the asset root is chosen: a folder found relative to the executable's path, the
 * BEAMORA_ASSETS environment variable, and the build's own asset folder when neither applies. The
 * first test works on a scratch tree that the fixture builds and removes, while the second changes
 * the environment of the whole process.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

// A package unpacked somewhere: prefix/bin/beamora, and whatever the case puts under share/.
class UnpackedPrefix : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix = fs::temp_directory_path() / ("beamora-resources-" + std::to_string(::getpid()));
    // Process ids are reused, so a tree left by a run that never reached TearDown is cleared
    // first.
    fs::remove_all(prefix);
    fs::create_directories(prefix / "bin");
    std::ofstream(prefix / "bin" / "beamora") << "";
  }
  void TearDown() override { fs::remove_all(prefix); }

  fs::path prefix;
};

TEST_F(UnpackedPrefix, FindsTheAssetFolderBesideTheExecutableOnlyWhereThereIsOne) {
  struct Case {
    std::string made;  // what lies at prefix/share/beamora: "folder", "file" or nothing
    bool found;
  };
  // The "file" case shows that a matching name is not enough: a plain file there still gives
  // nullopt.
  for (const Case& c : std::vector<Case>{{"", false}, {"file", false}, {"folder", true}}) {
    fs::remove_all(prefix / "share");
    fs::create_directories(prefix / "share");
    if (c.made == "folder") fs::create_directories(prefix / "share" / "beamora");
    if (c.made == "file") std::ofstream(prefix / "share" / "beamora") << "";
    const std::optional<fs::path> root = Resources::InstalledRoot(prefix / "bin" / "beamora", "../share/beamora");
    EXPECT_EQ(root, c.found ? std::optional<fs::path>(prefix / "share" / "beamora") : std::nullopt) << c.made;
  }
}

TEST(ResourcesDefaultRoot, TheEnvironmentOverridesAndTheBuildFolderServesABuiltProgram) {
  ASSERT_EQ(::unsetenv("BEAMORA_ASSETS"), 0);
  // This test program lies in the build folder, with no installed assets beside it.
  EXPECT_EQ(Resources::DefaultRoot(), fs::path(BEAMORA_ASSET_DIR));
  ASSERT_EQ(::setenv("BEAMORA_ASSETS", "/elsewhere/assets", 1), 0);
  EXPECT_EQ(Resources::DefaultRoot(), fs::path("/elsewhere/assets"));
  // Cleared again so that later tests in this process do not inherit the override.
  ASSERT_EQ(::unsetenv("BEAMORA_ASSETS"), 0);
}

}  // namespace
