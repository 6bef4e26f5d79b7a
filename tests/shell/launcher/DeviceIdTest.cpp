/*
 * Checks where the device id comes from and when it is kept on disk. With storage permission the
 * manager reads the id from a text file, or makes one from the clock and writes it there as
 * "utid:" and the id. Without permission it makes an id and leaves the disk alone. Each test gets
 * a fresh storage folder and a standing clock from the launcher fixture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/launcher/LauncherTestSupport.h"

namespace {

using launcher_test::LauncherFixture;

// Binary mode keeps line ends as they are on disk. A file that cannot be opened reads as empty
// text.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class DeviceIdTest : public ::testing::Test {
 protected:
  LauncherFixture launcher{BuildSettings{}};
  HYKBManager& manager = *launcher.manager;
};

TEST_F(DeviceIdTest, FirstCallWritesTheIdFileAndLaterCallsReadIt) {
  const std::string id = manager.GetDeveiceId(true);
  EXPECT_EQ(id, std::to_string(shell_test::startMs));  // local time is UTC here
  EXPECT_EQ(manager.txtDir, launcher.IdFile().string());
  EXPECT_EQ(ReadFile(launcher.IdFile()), "utid:" + id);

  launcher.engine.Device().Advance(5000);
  // With the field emptied and the clock five seconds on, the old id can come back only from the
  // file.
  manager.uniqueId.clear();
  EXPECT_EQ(manager.GetDeveiceId(true), id);
  EXPECT_EQ(ReadFile(launcher.IdFile()), "utid:" + id);
}

TEST_F(DeviceIdTest, TheLastIdLineOfTheFileWins) {
  WriteFile(launcher.IdFile(), "utid:111\r\nnote\nutid:222\n");
  shell_test::LogLines log;
  EXPECT_EQ(manager.GetDeveiceId(true), "222");
  EXPECT_TRUE(log.Has("读取的第0条数据为：utid:111"));
  EXPECT_TRUE(log.Has("读取的第2条数据为：utid:222"));
  EXPECT_TRUE(log.Has("android_id : 222"));
}

TEST_F(DeviceIdTest, AnEmptyFileKeepsTheIdAsItWas) {
  WriteFile(launcher.IdFile(), "");
  manager.uniqueId = "earlier";
  shell_test::LogLines log;
  EXPECT_EQ(manager.GetDeveiceId(true), "earlier");
  EXPECT_TRUE(log.Has("读取失败"));
  // The file is not filled in either: an existing file is read, not replaced.
  EXPECT_EQ(ReadFile(launcher.IdFile()), "");
}

TEST_F(DeviceIdTest, WithoutPermissionEveryCallGivesANewIdAndTheFileIsLeftAlone) {
  const std::string first = manager.GetDeveiceId(false);
  const std::string second = manager.GetDeveiceId(false);
  EXPECT_EQ(first, std::to_string(shell_test::startMs));
  // The clock has not moved between the calls, so the id cannot rest on the time alone.
  EXPECT_NE(first, second);
  EXPECT_FALSE(std::filesystem::exists(launcher.IdFile().parent_path()));
}

TEST_F(DeviceIdTest, AStorageThatCannotBeWrittenLogsAndTheGameGoesOn) {
  // A plain file under the folder's name makes creating the folder fail, whatever rights the test
  // runs with.
  WriteFile(launcher.storage.path / "zozaverid", "a file where the folder should be");
  shell_test::LogLines log;
  EXPECT_EQ(manager.GetDeveiceId(true), "");
  EXPECT_TRUE(log.AnyContains("cannot be created"));
}

// Without HOME and XDG_DATA_HOME no storage root is known; the default paths must not be used,
// since they name the file system's root.
TEST_F(DeviceIdTest, NoKnownStorageRootWritesNothing) {
  // The values are copied into strings before unsetenv, since the pointers from getenv may not
  // outlive it.
  const char* home = std::getenv("HOME");
  const std::string savedHome = home ? home : "";
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const std::string savedXdg = xdg ? xdg : "";
  unsetenv("HOME");
  unsetenv("XDG_DATA_HOME");
  manager.storageRoot.clear();
  shell_test::LogLines log;
  EXPECT_EQ(manager.GetDeveiceId(true), "");
  EXPECT_EQ(manager.txtDir, "/korvo.txt");
  EXPECT_TRUE(log.AnyContains("no external storage root"));
  // A variable that was not set before stays unset, so later tests see the environment as it was.
  if (home) setenv("HOME", savedHome.c_str(), 1);
  if (xdg) setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
}

}  // namespace
