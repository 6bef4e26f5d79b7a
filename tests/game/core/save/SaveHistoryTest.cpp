/*
 * Runs the save history against an in-memory preferences store, from the notes on its points to a
 * full restore. Points are marked on the store, directly or through SaveHistory, and read back
 * with History(). The list case passes such points on to SaveHistory::List with backups built by
 * hand, and the restore case checks both the new values and the point that keeps the old ones.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/PrefsStore.h"
#include "game/core/save/ProgressKeys.h"
#include "game/core/save/SaveBackups.h"
#include "game/core/save/SaveHistory.h"

namespace {

TEST(SaveHistoryTest, NotesNameTheStepAndItsDetailAndUnknownOnesAreTold) {
  for (SaveStep step : {SaveStep::BoughtProp, SaveStep::MergedProps, SaveStep::UnlockedLevel, SaveStep::BeforeRestore}) {
    SaveStep read{};
    std::string detail;
    ASSERT_TRUE(SaveHistory::ReadNote(SaveHistory::NoteOf(step, "3"), read, detail));
    EXPECT_EQ(read, step);
    EXPECT_EQ(detail, "3");
  }
  SaveStep read{};
  std::string detail;
  EXPECT_FALSE(SaveHistory::ReadNote("teleported:9", read, detail));
  EXPECT_EQ(SaveHistory::NoteOf(SaveStep::UnlockedLevel, "3"), "unlock:3");
}

TEST(SaveHistoryTest, AnHourlyPointComesOnceAnHour) {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  // A mark is tried at every minute from 0 to 150. The first succeeds at once on an empty history,
  // the next ones at 60 and 120, and the last 30 minutes add nothing.
  for (int64_t minute = 0; minute <= 150; ++minute) {
    SaveHistory::MarkHourIfDue(*store, minute * 60'000);
    store->Commit();
  }
  std::vector<int64_t> times;
  for (const HistoryPoint& point : store->History()) times.push_back(point.atMs);
  EXPECT_EQ(times, (std::vector<int64_t>{0, 60 * 60'000, 120 * 60'000}));
}

TEST(SaveHistoryTest, TheListHoldsPointsAndBackupsNewestFirstWithWhatEachHolds) {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  store->SetString("goldCount", "5K");
  store->SetInt("levelId", 2);
  store->MarkHistory({HistoryKind::Step, 1000, SaveHistory::NoteOf(SaveStep::UnlockedLevel, "2")});
  store->Commit();
  // This note matches no known step, so the point must stay in the list with its step unset.
  store->MarkHistory({HistoryKind::Step, 3000, "from a newer game"});
  store->Commit();
  SaveBackup backup;
  backup.number = 1;
  backup.readable = true;
  backup.madeAt = std::chrono::system_clock::time_point(std::chrono::milliseconds(2000));
  backup.entries = {{"goldCount", std::string("1M")}, {"levelId", 4}};
  SaveBackup unreadable;
  unreadable.number = 2;
  // Times 3000, 2000 and 1000 give the order: unknown note, backup, unlock. The second backup
  // never has readable set and is dropped, so four inputs make three entries.
  const std::vector<SavePoint> list = SaveHistory::List(store->History(), {backup, unreadable});
  ASSERT_EQ(list.size(), 3u);
  EXPECT_FALSE(list[0].step);
  EXPECT_EQ(list[1].backupNumber, 1);
  EXPECT_EQ(list[1].summary.level, 4);
  EXPECT_EQ(list[2].step, SaveStep::UnlockedLevel);
  EXPECT_EQ(list[2].detail, "2");
  EXPECT_EQ(list[2].summary.gold.ToText(), "5K");
}

TEST(SaveHistoryTest, ARestoreReplacesTheProgressAloneAndKeepsWhatItReplaced) {
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInMemory();
  store->SetString("goldCount", "9M");
  store->SetInt("levelId", 5);
  store->SetString("mvGoldCount", "3K");
  store->SetInt("numberNotation", 1);
  const SaveCode::Entries point = {{"goldCount", std::string("10")}, {"levelId", 2}, {"numberNotation", 0}};
  // The predicate decides which keys are touched, which is why numberNotation stays 1 although the
  // point holds 0.
  ASSERT_TRUE(SaveHistory::ReplaceProgress(*store, point, SaveStep::BeforeRestore, 500, &IsProgressKey));
  EXPECT_EQ(store->GetString("goldCount"), "10");
  EXPECT_EQ(store->GetInt("levelId"), 2);
  EXPECT_EQ(store->GetString("mvGoldCount"), "0");  // absent from the point: as the game reads it
  EXPECT_EQ(store->GetInt("numberNotation"), 1);     // a setting
  const std::vector<HistoryPoint> history = store->History();
  ASSERT_EQ(history.size(), 1u);
  // The point holds 9M, not 10, so the old values must be captured before the new ones are
  // written.
  EXPECT_EQ(history[0].values.at("goldCount"), PrefsValue(std::string("9M")));
  EXPECT_TRUE(IsProgressKey("botsState3"));
  EXPECT_TRUE(IsProgressKey("playTime"));
  EXPECT_FALSE(IsProgressKey("systemLanguage"));
  EXPECT_FALSE(IsProgressKey("exportTime"));
}

}  // namespace
