/*
 * Takes the store file away, or puts another in its place, and checks where the values come from
 * next and what happens to the backups. With the store closed, the next start must find the newest
 * backup that reads, or begin anew. With the store open, the next commit must notice and write the
 * whole set of values to a new file. Backups are compared byte for byte before and after, so the
 * snapshot has to be taken once the files are spoiled and before the store is opened.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"

namespace {

using namespace prefs_test;

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The side files go too, since a log left behind would belong to a database that no longer exists.
// Removing a file that is not there is no error.
void RemoveStoreFiles(const TempFolder& folder) {
  for (const char* side : {"", "-wal", "-shm"}) fs::remove(folder.StoreFile().string() + side);
}

// Three sessions of a game: the store holds session 3, bak1 session 2, bak2 session 1.
void PlayThreeSessions(const TempFolder& folder) {
  for (int session = 1; session <= 3; ++session) {
    WithStore(folder.path, [&](PrefsStore& store) {
      store.SetInt("session", session);
      store.SetString("goldCount", std::to_string(session * 100));
    });
  }
}

// A missing backup is read as an empty string, so one that turns up later shows as a difference.
std::vector<std::string> BackupBytes(const TempFolder& folder) {
  std::vector<std::string> bytes;
  for (int number = 1; number <= 3; ++number) bytes.push_back(ReadBytes(folder.Backup(number)));
  return bytes;
}

TEST(PrefsMissingFileTest, AMissingFileIsRestoredFromTheNewestGoodBackupAndTheBackupsStay) {
  TempFolder folder;
  PlayThreeSessions(folder);
  WriteGarbage(folder.Backup(1));  // the newest is no good: the next one serves
  RemoveStoreFiles(folder);
  const std::vector<std::string> backups = BackupBytes(folder);
  // Read before the store opens, to compare with the time the store reports for its origin.
  const auto bak2Time = fs::last_write_time(folder.Backup(2));

  LogCapture log;
  auto store = PrefsStore::OpenInFolder(folder.path);
  // Session 3 went with the file and session 2 with the spoiled bak1, so session 1 from bak2 is
  // the newest left.
  EXPECT_EQ(store->GetInt("session", -1), 1);
  EXPECT_EQ(store->GetString("goldCount"), "100");
  EXPECT_TRUE(store->CanSave());
  const PrefsOrigin origin = store->Origin();
  EXPECT_EQ(origin.source, PrefsSource::Backup);
  // File times use another clock than the store's origin, so the time is converted and cast to the
  // system clock's precision first.
  EXPECT_EQ(origin.backupTime, std::chrono::time_point_cast<std::chrono::system_clock::duration>(
                                   std::chrono::file_clock::to_sys(bak2Time)));
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("is missing; restored it from backup prefs.sqlite.bak2"), std::string::npos)
      << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find("prefs.sqlite.bak1 is no good"), std::string::npos) << log.Errors()[0];

  // Ends the report of the restored backup: from here on the origin reads as an ordinary saved
  // store.
  store->MarkOriginTold();
  EXPECT_EQ(store->Origin().source, PrefsSource::Saved);
  store->SetInt("session", 4);
  // Closed before the comparison, so a backup made on closing would show up as well.
  store.reset();
  EXPECT_EQ(BackupBytes(folder), backups) << "the restored store is no new backup";
  WithStore(folder.path, [](PrefsStore& reopened) {
    EXPECT_EQ(reopened.GetInt("session"), 4);
    EXPECT_EQ(reopened.Origin().source, PrefsSource::Saved);
  });
}

TEST(PrefsMissingFileTest, WithoutAGoodBackupANewStoreStartsAndTheBackupsAreKept) {
  TempFolder folder;
  PlayThreeSessions(folder);
  for (int number = 1; number <= 2; ++number) WriteGarbage(folder.Backup(number));
  // Makes sure that no third backup can serve, whatever the sessions left.
  fs::remove(folder.Backup(3));
  RemoveStoreFiles(folder);
  const std::string damagedBackup = ReadBytes(folder.Backup(1));

  LogCapture log;
  WithStore(folder.path, [](PrefsStore& store) {
    EXPECT_FALSE(store.HasKey("session"));
    EXPECT_EQ(store.Origin().source, PrefsSource::Defaults);
    store.SetInt("session", 9);
  });
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("is missing and no backup beside it reads"), std::string::npos) << log.Errors()[0];
  // Even backups that do not read stay as they were; a new store must not replace them.
  EXPECT_EQ(ReadBytes(folder.Backup(1)), damagedBackup);
  WithStore(folder.path, [](PrefsStore& store) { EXPECT_EQ(store.GetInt("session"), 9); });
}

// A store that holds less of the progress than its newest backup (a file put in its place that
// was never played) is never rotated over the backups, at start or later.
TEST(PrefsMissingFileTest, AnEmptierStoreIsNeverRotatedOverBackupsThatHoldProgress) {
  TempFolder folder;
  PlayThreeSessions(folder);
  RemoveStoreFiles(folder);
  {
    // Made in a folder of its own and closed before the copy, so the copied file is complete
    // without its log.
    TempFolder empty;
    WithStore(empty.path, [](PrefsStore& store) { store.SetString("language", "English"); });
    fs::copy_file(empty.StoreFile(), folder.StoreFile());
  }
  const std::vector<std::string> backups = BackupBytes(folder);
  PrefsOpenOptions options;
  // The copied store has neither of these keys, while the backups hold both.
  options.progressKeys = {"goldCount", "session"};
  // With no wait between backups, the flush below could rotate them too, so both the start and a
  // later commit are put to the test.
  options.backupIntervalSeconds = 0;

  LogCapture log;
  {
    auto store = PrefsStore::OpenInFolder(folder.path, options);
    store->SetString("language", "Chinese");
    store->Flush();
  }
  EXPECT_EQ(BackupBytes(folder), backups);
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_NE(log.Lines()[0].second.find("holds less progress than its newest backup"), std::string::npos)
      << log.Lines()[0].second;

  // Once it holds as much progress, it is backed up again.
  auto store = PrefsStore::OpenInFolder(folder.path, options);
  store->SetInt("session", 7);
  store->SetString("goldCount", "700");
  store->Flush();
  store.reset();
  TempFolder scratch;
  // Opened as a copy in another folder, so that reading the backup cannot change the files under
  // test.
  fs::copy_file(folder.Backup(1), scratch.StoreFile());
  WithStore(scratch.path, [](PrefsStore& backup) { EXPECT_EQ(backup.GetInt("session"), 7); });
}

// The file taken away while the store is open: the next write notices and writes every value
// to a new file, not just the changed ones.
TEST(PrefsGoneFileTest, AFileDeletedWhileOpenIsWrittenWholeAgainByTheNextCommit) {
  TempFolder folder;
  LogCapture log;
  auto store = PrefsStore::OpenInFolder(folder.path);
  store->SetString("goldCount", "500");
  store->SetString("topSlotInfo", "3,12,2|");
  store->Flush();
  // On POSIX systems an open file can be deleted and still be written to, so writes would succeed
  // and be lost with the last handle unless the store looks at the path.
  RemoveStoreFiles(folder);

  store->SetString("goldCount", "600");
  store->Flush();
  EXPECT_TRUE(store->CanSave());
  EXPECT_FALSE(store->HasPendingWrites());
  ASSERT_TRUE(fs::exists(folder.StoreFile()));
  {
    TempFolder scratch;  // a copy, read while the store is still open
    // The newest commits may still be in the log, so it is copied along. SQLite rebuilds the -shm
    // file by itself.
    for (const char* side : {"", "-wal"}) fs::copy_file(folder.StoreFile().string() + side, scratch.StoreFile().string() + side);
    WithStore(scratch.path, [](PrefsStore& copy) {
      EXPECT_EQ(copy.GetString("goldCount"), "600");
      // Not set again since the file was deleted, so it can be here only if the whole set was
      // written.
      EXPECT_EQ(copy.GetString("topSlotInfo"), "3,12,2|");
    });
  }
  store.reset();
  WithStore(folder.path, [](PrefsStore& reopened) {
    EXPECT_EQ(reopened.GetString("goldCount"), "600");
    EXPECT_EQ(reopened.GetString("topSlotInfo"), "3,12,2|");
  });
  ASSERT_FALSE(log.Lines().empty());
  EXPECT_NE(log.Lines()[0].second.find("was deleted while the game ran"), std::string::npos) << log.Lines()[0].second;
  // The loss was made good, so it is told below the level of an error.
  EXPECT_TRUE(log.Errors().empty());
}

TEST(PrefsGoneFileTest, AFileReplacedWhileOpenIsMovedAsideAndTheValuesWrittenToANewOne) {
  TempFolder folder, other;
  WithStore(other.path, [](PrefsStore& store) { store.SetString("goldCount", "7"); });
  LogCapture log;
  auto store = PrefsStore::OpenInFolder(folder.path);
  store->SetString("goldCount", "500");
  store->SetInt("levelId", 3);
  store->Flush();
  // The path now leads to the other store with goldCount 7, while the open store still holds its
  // old file.
  fs::rename(other.StoreFile(), folder.StoreFile());

  store->SetString("goldCount", "600");
  store->Flush();
  store.reset();
  WithStore(folder.path, [](PrefsStore& reopened) {
    EXPECT_EQ(reopened.GetString("goldCount"), "600");
    EXPECT_EQ(reopened.GetInt("levelId"), 3);
  });
  std::vector<fs::path> replaced;
  for (const auto& entry : fs::directory_iterator(folder.path)) {
    if (entry.path().filename().string().starts_with("prefs.sqlite.replaced-")) replaced.push_back(entry.path());
  }
  ASSERT_EQ(replaced.size(), 1u);
  TempFolder scratch;
  fs::copy_file(replaced[0], scratch.StoreFile());
  // The file put in place is kept with its own value, neither overwritten nor merged into the
  // running store.
  WithStore(scratch.path, [](PrefsStore& aside) { EXPECT_EQ(aside.GetString("goldCount"), "7"); });
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
