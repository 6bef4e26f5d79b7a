/*
 * Checks how PrefsStore keeps backups of its file and what it falls back on when that file is
 * damaged. The backup tests play numbered sessions and read the "session" number back out of each
 * backup, so the number tells which run a copy came from. The recovery tests damage a closed store
 * file, sometimes its backups too, then open the folder again and compare the value, the reported
 * origin, the single error line and the file moved aside. Closing the store before touching its
 * files matters throughout, since closing is what commits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "support/CaseName.h"

namespace {

using namespace prefs_test;

// The "session" value a backup holds, read by opening a copy of it as a store.
int SessionInBackup(const fs::path& backup) {
  // The copy is opened in a folder of its own because opening a store can rotate backups or move
  // files, which would change the folder under test. The store is a temporary that closes at the
  // end of the return statement, before the scratch folder is removed.
  TempFolder scratch;
  fs::copy_file(backup, scratch.StoreFile());
  return PrefsStore::OpenInFolder(scratch.path)->GetInt("session", -1);
}

std::vector<fs::path> DamagedFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // The -wal and -shm beside a moved file go with it.
    if (name.starts_with("prefs.sqlite.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm")) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// Plays `sessions` runs of the game, each writing its number. A backup is made at every open
// but the first, so afterwards bak1 holds session n-1, bak2 n-2 and bak3 n-3.
void PlaySessions(const TempFolder& folder, int sessions) {
  for (int session = 1; session <= sessions; ++session) {
    WithStore(folder.path, [&](PrefsStore& store) { store.SetInt("session", session); });
  }
}

TEST(PrefsBackupTest, OpenKeepsThreeRotatingBackupsNewestFirst) {
  TempFolder folder;
  // Opens 2 to 5 back up sessions 1 to 4. Three places hold 4, 3 and 2, so session 1 has dropped
  // off the end.
  PlaySessions(folder, 5);
  EXPECT_EQ(SessionInBackup(folder.Backup(1)), 4);
  EXPECT_EQ(SessionInBackup(folder.Backup(2)), 3);
  EXPECT_EQ(SessionInBackup(folder.Backup(3)), 2);
  EXPECT_FALSE(fs::exists(folder.Backup(4)));
  // A backup is one file; nothing of SQLite's is left beside it.
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    EXPECT_FALSE(fs::exists(folder.Backup(1).string() + side)) << side;
  }
}

TEST(PrefsBackupTest, RunningGameBacksUpOnlyAfterTheInterval) {
  TempFolder folder;
  {
    auto store = PrefsStore::OpenInFolder(folder.path);
    for (int frame = 0; frame < 50; ++frame) {
      store->SetInt("session", frame);
      store->Flush();
    }
  }
  EXPECT_FALSE(fs::exists(folder.Backup(1))) << "no backup in every frame";

  TempFolder eager;
  PrefsOpenOptions everyCommit;
  // With an interval of 0 each flush that wrote something makes a backup: the first gives bak1 =
  // 1, the second moves that to bak2 and puts 2 in bak1. A backup from the empty third flush would
  // push 1 on into bak3.
  everyCommit.backupIntervalSeconds = 0;
  auto store = PrefsStore::OpenInFolder(eager.path, everyCommit);
  store->SetInt("session", 1);
  store->Flush();
  store->SetInt("session", 2);
  store->Flush();
  store->Flush();  // nothing written, no backup
  EXPECT_EQ(SessionInBackup(eager.Backup(1)), 2);
  EXPECT_EQ(SessionInBackup(eager.Backup(2)), 1);
  EXPECT_FALSE(fs::exists(eager.Backup(3)));
}

struct Damage {
  const char* name;
  std::function<void(const fs::path&)> spoil;
};

// Defined before the table below, which copies it: objects in one file are initialised in order of
// definition.
const Damage garbage{"garbage over the whole file", [](const fs::path& file) { WriteGarbage(file); }};

// The offset of 100 in the second entry spares exactly the SQLite database header, so the file
// still looks like a database until its pages are read.
const Damage damages[] = {
    garbage,
    {"header intact, pages garbage", [](const fs::path& file) { WriteGarbage(file, 100); }},
    {"emptied", [](const fs::path& file) { fs::resize_file(file, 0); }},
    {"a folder in its place",
     [](const fs::path& file) {
       // The file has to go first, as a directory cannot be created where a file exists.
       fs::remove(file);
       fs::create_directory(file);
     }},
};

struct RecoveryCase {
  const char* name;
  Damage damage;
  // Numbers of the backups to overwrite as well, 1 being the newest.
  std::vector<int> spoiledBackups;
  int expectedSession;  // -1: the default
  std::string expectedInLog;
};

class PrefsRecoveryTest : public ::testing::TestWithParam<RecoveryCase> {};

TEST_P(PrefsRecoveryTest, DamagedFileIsMovedAsideAndTheNewestGoodBackupUsed) {
  const RecoveryCase& c = GetParam();
  TempFolder folder;
  PlaySessions(folder, 4);  // store: 4, bak1: 3, bak2: 2, bak3: 1
  c.damage.spoil(folder.StoreFile());
  for (int number : c.spoiledBackups) WriteGarbage(folder.Backup(number));

  // Capturing starts after the sessions and the damage, so the count below covers only what the
  // recovery logs.
  LogCapture log;
  auto store = PrefsStore::OpenInFolder(folder.path);
  EXPECT_EQ(store->GetInt("session", -1), c.expectedSession);
  // What the game tells the player.
  EXPECT_EQ(store->Origin().source, c.expectedSession == -1 ? PrefsSource::Defaults : PrefsSource::Backup);
  ASSERT_EQ(log.Errors().size(), 1u);
  const std::string line = log.Errors()[0];
  EXPECT_NE(line.find("damaged"), std::string::npos) << line;
  EXPECT_NE(line.find(c.expectedInLog), std::string::npos) << line;
  EXPECT_EQ(DamagedFiles(folder.path).size(), 1u) << "moved aside, not deleted";

  // The replacement is a working store again.
  store->SetInt("after", 1);
  // Closes the replacement so that the next open reads it from disk. The log is still capturing,
  // and an unchanged count of one shows that this open found nothing damaged.
  store.reset();
  WithStore(folder.path, [](PrefsStore& reopened) { EXPECT_EQ(reopened.GetInt("after"), 1); });
  EXPECT_EQ(log.Errors().size(), 1u);
}

std::vector<RecoveryCase> RecoveryCases() {
  std::vector<RecoveryCase> cases;
  for (const Damage& damage : damages) {
    // With the backups intact, each kind of damage must lead to bak1, which holds session 3 of 4.
    cases.push_back({damage.name, damage, {}, 3, "using backup prefs.sqlite.bak1"});
  }
  cases.push_back({"newest backup damaged too", garbage, {1}, 2, "using backup prefs.sqlite.bak2"});
  cases.push_back({"two backups damaged too", garbage, {1, 2}, 1, "using backup prefs.sqlite.bak3"});
  cases.push_back({"every backup damaged too", garbage, {1, 2, 3}, -1, "no good backup"});
  return cases;
}

// Test names allow only letters, digits and underscores, so the spaced case names go through
// CaseName.
INSTANTIATE_TEST_SUITE_P(Damages, PrefsRecoveryTest, ::testing::ValuesIn(RecoveryCases()),
                         [](const auto& info) { return test_names::CaseName(info.param.name); });

TEST(PrefsRecoveryWithoutBackupTest, DamagedFileGivesDefaults) {
  TempFolder folder;
  WithStore(folder.path, [](PrefsStore& store) { store.SetInt("session", 1); });
  // A single session leaves no backup, which this test depends on.
  ASSERT_FALSE(fs::exists(folder.Backup(1)));
  WriteGarbage(folder.StoreFile());

  LogCapture log;
  auto store = PrefsStore::OpenInFolder(folder.path);
  // HasKey tells an absent key from a stored -1, which GetInt alone could not.
  EXPECT_FALSE(store->HasKey("session"));
  EXPECT_EQ(store->GetInt("session", -1), -1);
  EXPECT_EQ(store->Origin().source, PrefsSource::Defaults);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("no good backup"), std::string::npos) << log.Errors()[0];
  EXPECT_EQ(DamagedFiles(folder.path).size(), 1u);
}

}  // namespace
