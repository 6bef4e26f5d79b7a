/*
 * Starts the prefs store on files and disks in a bad state and checks what it reads, whether it
 * can save, what it logs and which files it leaves behind. The cases run from files without the
 * prefs table, through one page wiped inside a good file, to disks that are full or read-only. A
 * test fills a store, closes it, spoils the file or the disk, opens the store again under a
 * LogCapture and compares values and error lines. The closing step matters: what is spoiled or
 * compared is the file on disk, not a store still at work. Each test has its own TempFolder, so
 * they can run in any order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"

namespace {

using namespace prefs_test;

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

// Looks for the marker anywhere in the name, so what stands before or after it does not matter.
// Tests use it both ways: real damage must leave such a file, a full or read-only disk must not.
bool AnyMovedAside(const fs::path& folder) {
  for (const std::string& name : FilesIn(folder)) {
    if (name.find(".damaged-") != std::string::npos) return true;
  }
  return false;
}

// Reads in binary mode so the bytes can be compared exactly. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A store file without the prefs table and no backup beside it, as a stop during a first start
// of an older build could leave: a new store, with no word of damage.
struct TablelessFile {
  const char* name;
  // Gets the path the store file will have and must put the files there before the store is
  // opened.
  std::function<void(const fs::path&)> make;
};

class PrefsNewStoreTest : public ::testing::TestWithParam<TablelessFile> {};

TEST_P(PrefsNewStoreTest, FileWithoutTheTableIsANewStore) {
  TempFolder folder;
  GetParam().make(folder.StoreFile());
  // Started after the file is made and kept over both openings, so the second start must be as
  // quiet as the first.
  LogCapture log;
  WithStore(folder.path, [](PrefsStore& store) {
    EXPECT_FALSE(store.HasKey("gold"));
    EXPECT_TRUE(store.CanSave());
    store.SetString("gold", "12");
  });
  // A second opening shows that the value reached the file and was not just held in memory.
  WithStore(folder.path, [](PrefsStore& store) { EXPECT_EQ(store.GetString("gold"), "12"); });
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_FALSE(AnyMovedAside(folder.path));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PrefsNewStoreTest,
    ::testing::Values(TablelessFile{"Empty", [](const fs::path& file) { std::ofstream(file, std::ios::binary); }},
                      // A replacement finished just before a stop takes its place; one cut short goes.
                      TablelessFile{"HalfBuiltReplacement",
                                    [](const fs::path& file) {
                                      // The temporary stream creates the file and closes it at the
                                      // end of the statement, leaving zero bytes under the store's
                                      // own name.
                                      std::ofstream(file, std::ios::binary);
                                      std::ofstream(file.string() + ".new") << "cut short";
                                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// The parameterised suite is registered with the prefix Files/, so this plain test can share its
// name without a clash of fixtures.
TEST(PrefsNewStoreTest, FinishedReplacementTakesThePlaceOfAMissingFile) {
  TempFolder folder;
  WithStore(folder.path, [](PrefsStore& store) { store.SetString("gold", "7"); });
  // After the rename nothing has the store's own name; the finished store exists just as the .new
  // file.
  fs::rename(folder.StoreFile(), folder.StoreFile().string() + ".new");
  WithStore(folder.path, [](PrefsStore& store) { EXPECT_EQ(store.GetString("gold"), "7"); });
  EXPECT_FALSE(fs::exists(folder.StoreFile().string() + ".new"));
}

// Writes `keys` (value `value`) and fillers enough for several pages.
void WriteSession(const fs::path& folder, const std::vector<std::string>& keys, const std::string& value) {
  WithStore(folder, [&](PrefsStore& store) {
    for (const std::string& key : keys) store.SetString(key, value);
    // 80 values of 300 bytes make 24,000 bytes, so at least six pages of 4096. The names run from
    // 100 to 179 and keep three digits, and "zz-" sorts them behind the game's keys, which leaves
    // whole pages at the end with fillers alone.
    for (int i = 0; i < 80; ++i) store.SetString("zz-filler-" + std::to_string(100 + i), std::string(300, 'f'));
  });
}

// The first page (from the second on) that is a leaf of the prefs table and holds fillers
// only; none when there is none.
std::optional<size_t> FillerOnlyLeaf(const std::string& bytes, const std::vector<std::string>& keys) {
  // Has to equal the page size of the store file, and the 4096 used below to wipe the page found
  // here.
  constexpr size_t pageSize = 4096;
  constexpr char indexLeaf = 0x0a;  // a table WITHOUT ROWID is kept as an index b-tree
  // Pages count from zero, and page 0 is skipped because it starts with the database header. The
  // bound admits whole pages: with 8192 bytes page 1 is looked at, and page 2 is not, as it would
  // end at 12,288.
  for (size_t page = 1; (page + 1) * pageSize <= bytes.size(); ++page) {
    const std::string_view content(bytes.data() + page * pageSize, pageSize);
    // The first byte of a b-tree page gives its type, so this passes over interior pages; the
    // search for a filler name passes over leaves of other tables.
    if (content[0] != indexLeaf || content.find("zz-filler-") == std::string_view::npos) continue;
    bool fillersOnly = true;
    // One game key on the page rules it out: wiping it would lose a "newer" value, and the backup
    // could give back just the "older" one.
    for (const std::string& key : keys) fillersOnly = fillersOnly && content.find(key) == std::string_view::npos;
    if (fillersOnly) return page;
  }
  return std::nullopt;
}

TEST(PrefsDamagedPageTest, KeysThatStillReadAreKeptAndOnlyTheMissingOnesComeFromTheBackup) {
  TempFolder folder;
  const std::vector<std::string> gameKeys{"goldCount", "levelId", "topSlotInfo", "bottomSlotInfo"};
  WriteSession(folder.path, gameKeys, "older");
  WriteSession(folder.path, gameKeys, "newer");  // bak1 holds the older session
  const std::string bytes = ReadBytes(folder.StoreFile());
  const std::optional<size_t> page = FillerOnlyLeaf(bytes, gameKeys);
  ASSERT_TRUE(page) << "no page of fillers only";
  {
    // Opening for both reading and writing keeps the content; opening for writing alone would
    // empty the file.
    std::fstream file(folder.StoreFile(), std::ios::in | std::ios::out | std::ios::binary);
    file.seekp(static_cast<std::streamoff>(*page * 4096));
    // The zeros go over the page in place, so the file keeps its length and its other pages. Page
    // 3, for example, covers bytes 12,288 to 16,383.
    file.write(std::string(4096, '\0').data(), 4096);
  }

  LogCapture log;
  WithStore(folder.path, [&](PrefsStore& store) {
    // The two sessions differ in the game keys but not in the fillers. A game key taken from bak1
    // would read "older", while a filler from bak1 equals the one that was lost.
    for (const std::string& key : gameKeys) EXPECT_EQ(store.GetString(key), "newer") << key;
    for (int i = 0; i < 80; ++i) {
      EXPECT_EQ(store.GetString("zz-filler-" + std::to_string(100 + i)), std::string(300, 'f')) << i;
    }
  });
  // Stops the test here if there is no line, since the next one indexes the list.
  ASSERT_EQ(log.Errors().size(), 1u);
  const std::string line = log.Errors()[0];
  EXPECT_NE(line.find("damaged"), std::string::npos) << line;
  EXPECT_NE(line.find("values that still read"), std::string::npos) << line;
  EXPECT_NE(line.find("using backup prefs.sqlite.bak1 for the"), std::string::npos) << line;
  EXPECT_NE(line.find("zz-filler-"), std::string::npos) << "names the keys taken from the backup: " << line;
  EXPECT_TRUE(AnyMovedAside(folder.path));
}

// Errors of the disk at start-up: the file is kept, its progress shown, and saving resumes
// once the disk allows.
TEST(PrefsDiskErrorTest, FullDiskAtStartKeepsTheFileShowsItsValuesAndSavesLater) {
  TempFolder folder;
  WithStore(folder.path, [](PrefsStore& store) { store.SetString("gold", "500"); });
  const std::string before = ReadBytes(folder.StoreFile());
  PrefsOpenOptions options;
  // The flush right after the cap is lifted has to try the disk at once, with no wait since the
  // last failure.
  options.retrySeconds = 0;

  LogCapture log;
  // Declared outside the block so that the same store lives on when the cap ends and can save what
  // it held back.
  std::unique_ptr<PrefsStore> store;
  {
    FileSizeCap full(0);  // not even the shared-memory file can grow
    store = PrefsStore::OpenInFolder(folder.path, options);
    EXPECT_EQ(store->GetString("gold"), "500");
    EXPECT_FALSE(store->CanSave());
    store->SetString("gold", "600");
    store->Flush();
    store->Flush();
  }
  ASSERT_EQ(log.Errors().size(), 1u) << "said once";
  EXPECT_NE(log.Errors()[0].find("cannot be saved"), std::string::npos) << log.Errors()[0];
  // A full disk must not pass for damage, which would move a good file aside.
  EXPECT_EQ(log.Errors()[0].find("damaged"), std::string::npos) << log.Errors()[0];
  EXPECT_FALSE(AnyMovedAside(folder.path));
  // Compared before the next flush, which is the one that may change the file.
  EXPECT_EQ(ReadBytes(folder.StoreFile()), before) << "the file is kept as it was";

  store->Flush();  // room again
  EXPECT_TRUE(store->CanSave());
  EXPECT_FALSE(store->HasPendingWrites());
  store.reset();
  WithStore(folder.path, [](PrefsStore& reopened) { EXPECT_EQ(reopened.GetString("gold"), "600"); });
  // Neither the late save nor the reopening adds an error.
  EXPECT_EQ(log.Errors().size(), 1u);
}

TEST(PrefsDiskErrorTest, FullDiskAtTheFirstStartSavesOnceThereIsRoom) {
  TempFolder folder;
  PrefsOpenOptions options;
  options.retrySeconds = 0;
  LogCapture log;
  std::unique_ptr<PrefsStore> store;
  {
    FileSizeCap full(0);
    store = PrefsStore::OpenInFolder(folder.path, options);
    // There is no earlier file here, so the value lives in memory until the store can create one.
    store->SetString("gold", "20");
    store->Flush();
    EXPECT_FALSE(store->CanSave());
  }
  EXPECT_EQ(log.Errors().size(), 1u);
  store->Flush();
  EXPECT_TRUE(store->CanSave());
  store.reset();
  WithStore(folder.path, [](PrefsStore& reopened) { EXPECT_EQ(reopened.GetString("gold"), "20"); });
  EXPECT_FALSE(AnyMovedAside(folder.path));
}

TEST(PrefsDiskErrorTest, ReadOnlyFileSystemShowsTheSavedProgressAndSaysOnceItCannotSave) {
  TempFolder folder;
  // Declared after the folder and so destroyed before it, as the mount sits on the folder's path.
  ScratchMount disk(folder.path);
  if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
  // Written after the mount, which hides whatever the folder held before.
  WithStore(folder.path, [](PrefsStore& store) {
    store.SetString("gold", "900");
    store.SetInt("levelId", 4);
  });
  // Linux refuses to make a filesystem read-only while a file on it is open for writing, so the
  // store above must be closed by now.
  ASSERT_TRUE(disk.MakeReadOnly());

  LogCapture log;
  WithStore(folder.path, [](PrefsStore& store) {
    EXPECT_EQ(store.GetString("gold"), "900");
    EXPECT_EQ(store.GetInt("levelId"), 4);
    EXPECT_FALSE(store.CanSave());
    store.SetString("gold", "950");
    store.Flush();
    EXPECT_EQ(store.GetString("gold"), "950");
  });
  // One line comes while the store is open and one when it closes. The second counts gold alone,
  // because levelId was saved before and not changed since.
  ASSERT_EQ(log.Errors().size(), 2u);
  EXPECT_NE(log.Errors()[0].find("cannot be saved"), std::string::npos) << log.Errors()[0];
  // Closing tells what the disk never got.
  EXPECT_NE(log.Errors()[1].find("1 changed values could not be saved"), std::string::npos) << log.Errors()[1];
  EXPECT_NE(log.Errors()[1].find("are lost: gold"), std::string::npos) << log.Errors()[1];
  EXPECT_FALSE(AnyMovedAside(folder.path));
}

}  // namespace
