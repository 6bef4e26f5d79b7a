/*
 * Checks the history of a store: points that each hold the values as one commit left them, with a
 * kind, a time and a note. A mark set with MarkHistory becomes a point at the next commit, and
 * older points are dropped by count, age and size. The contract tests run the same steps on a
 * store on disk and one in memory. The others test the choice of points to drop, the packed form
 * of the values, and the history file on disk, which is apart from the store file and its backups.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"
#include "engine/prefs/PrefsHistory.h"

namespace {

using namespace prefs_test;
using namespace std::string_literals;

constexpr int64_t kHourMs = 60 * 60 * 1000;

HistoryMark Step(int64_t atMs, std::string note = "step") { return {HistoryKind::Step, atMs, std::move(note)}; }

// What every store keeps of its history, in memory or on disk.
class PrefsHistoryContractTest : public ::testing::TestWithParam<bool> {
 protected:
  // The test parameter picks the kind of store: true on disk, false in memory.
  std::unique_ptr<PrefsStore> Open() {
    return GetParam() ? PrefsStore::OpenInFolder(folder.path) : PrefsStore::OpenInMemory();
  }
  // Must stay above the store: members are set up in order, and Open reads this path. They are
  // destroyed in reverse, so the store closes before its folder goes.
  TempFolder folder;
  std::unique_ptr<PrefsStore> store = Open();
};

TEST_P(PrefsHistoryContractTest, APointHoldsTheValuesAsItsCommitLeftThem) {
  store->SetString("gold", "10.00");
  // A commit without a mark makes no point, which is why a single one is expected below.
  store->Commit();
  store->SetString("gold", "5.00");
  store->SetInt("props", 1);
  store->MarkHistory(Step(1000, "buy"));
  store->Commit();
  store->SetString("gold", "7.00");  // after the point: not in it
  const std::vector<HistoryPoint> points = store->History();
  ASSERT_EQ(points.size(), 1u);
  EXPECT_EQ(points[0].note, "buy");
  EXPECT_EQ(points[0].atMs, 1000);
  EXPECT_EQ(points[0].kind, HistoryKind::Step);
  EXPECT_EQ(points[0].values, (PrefsChanges{{"gold", "5.00"s}, {"props", 1}}));
}

TEST_P(PrefsHistoryContractTest, AMarkWithoutChangesStillMakesAPointAndTheNewestTimesAreKnown) {
  store->SetInt("level", 3);
  store->Commit();
  // With no point of that kind the result is empty rather than a time of zero.
  EXPECT_FALSE(store->NewestHistoryTime(HistoryKind::Hourly));
  store->MarkHistory({HistoryKind::Hourly, 5 * kHourMs, "hour"});
  store->MarkHistory(Step(6 * kHourMs));
  store->Flush();
  const std::vector<HistoryPoint> points = store->History();
  ASSERT_EQ(points.size(), 2u);
  // Points come oldest first, with rising ids.
  EXPECT_LT(points[0].id, points[1].id);
  EXPECT_EQ(points[0].values, (PrefsChanges{{"level", 3}}));
  EXPECT_EQ(store->NewestHistoryTime(HistoryKind::Hourly), 5 * kHourMs);
  EXPECT_EQ(store->NewestHistoryTime(HistoryKind::Step), 6 * kHourMs);
}

TEST_P(PrefsHistoryContractTest, OnlyTheNewestFiftyStepsAndAWeekOfHoursStay) {
  for (int i = 0; i < 60; ++i) {
    store->SetInt("i", i);
    store->MarkHistory(Step(i));
    store->Commit();
  }
  for (int hour = 0; hour < 200; ++hour) {
    store->MarkHistory({HistoryKind::Hourly, hour * kHourMs, "hour"});
    store->Commit();
  }
  const std::vector<HistoryPoint> points = store->History();
  int steps = 0, hours = 0;
  for (const HistoryPoint& point : points) {
    if (point.kind == HistoryKind::Step) ++steps;
    else ++hours;
  }
  EXPECT_EQ(steps, 50);
  EXPECT_EQ(hours, 169);  // hours 31 to 199: the 168 before the newest, and the newest
  // Steps 0 to 59 were made and 50 stay, so the oldest kept is number 10. It is at the front
  // because the steps were marked before the hours.
  EXPECT_EQ(std::get<int>(points.front().values.at("i")), 10);
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefsHistoryContractTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "OnDisk"s : "InMemory"s; });

TEST(PrefsHistoryBoundsTest, OverTheSizeTheOldestHoursGoFirstThenTheOldestStepsButNeverTheNewest) {
  // At most 50 steps, a week of hours and a total size of 100. The cases below stay well within
  // the first two, so size alone decides.
  const HistoryBounds bounds{50, 7 * 24 * kHourMs, 100};
  struct Case {
    const char* name;
    std::vector<HistoryPointSize> points;
    std::vector<int64_t> beyond;
  };
  // The last number of a point is its size and the last list holds the ids to drop. In "hours
  // before steps" the total is 120; dropping hour 2 leaves 80, although step 1 is older. In "then
  // the oldest steps" 150 falls to 90 without step 1. A newest point of 150 is over the limit by
  // itself, so both ids are listed.
  const Case cases[] = {
      {"within the size", {{1, HistoryKind::Hourly, 0, 40}, {2, HistoryKind::Step, 1, 40}}, {}},
      {"hours before steps",
       {{1, HistoryKind::Step, 0, 40}, {2, HistoryKind::Hourly, 1, 40}, {3, HistoryKind::Step, 2, 40}},
       {2}},
      {"then the oldest steps",
       {{1, HistoryKind::Step, 0, 60}, {2, HistoryKind::Step, 1, 60}, {3, HistoryKind::Step, 2, 30}},
       {1}},
      {"the newest alone fits", {{1, HistoryKind::Step, 0, 90}, {2, HistoryKind::Step, 1, 90}}, {1}},
      {"the newest alone too large", {{1, HistoryKind::Step, 0, 10}, {2, HistoryKind::Step, 1, 150}}, {1, 2}},
  };
  for (const Case& c : cases) EXPECT_EQ(PointsBeyond(c.points, bounds), c.beyond) << c.name;
}

TEST(PrefsHistoryBlobTest, ValuesComeBackExactlyAndABrokenBlobIsRefused) {
  // Values that a careless format would change: the lowest int, a text with a nul inside, which
  // the s suffix keeps whole, a key longer than 255 bytes and a text longer than 65,535.
  const PrefsChanges values{{"nan", std::numeric_limits<float>::quiet_NaN()},
                            {"negative zero", -0.0f},
                            {"int", -2147483647 - 1},
                            {"text", "with\0nul and ünïcode"s},
                            {std::string(300, 'k'), std::string(70000, 'v')}};
  PrefsChanges back;
  ASSERT_TRUE(UnpackValues(PackValues(values), back));
  ASSERT_EQ(back.size(), values.size());
  // NaN is not equal to itself and -0.0 equals 0.0, so == could not check these two.
  EXPECT_TRUE(std::isnan(std::get<float>(back.at("nan"))));
  EXPECT_TRUE(std::signbit(std::get<float>(back.at("negative zero"))));
  EXPECT_EQ(back.at("int"), values.at("int"));
  EXPECT_EQ(back.at("text"), values.at("text"));
  EXPECT_EQ(back.at(std::string(300, 'k')), values.at(std::string(300, 'k')));

  const std::string blob = PackValues({{"key", "value"s}});
  // One byte cut from the end, the first byte changed, and one byte too many: each must be
  // refused.
  for (const std::string& broken : {blob.substr(0, blob.size() - 1), "x" + blob.substr(1), blob + "i"}) {
    EXPECT_FALSE(UnpackValues(broken, back)) << broken;
  }
}

std::uintmax_t HistoryBytesOnDisk(const fs::path& folder) {
  std::uintmax_t bytes = 0;
  for (const char* side : {"", "-wal", "-shm"}) {
    std::error_code ec;
    // The error_code form does not throw for a missing file, so a side file that is not there adds
    // nothing.
    const std::uintmax_t size = fs::file_size(folder / (std::string(PrefsStore::historyFileName) + side), ec);
    if (!ec) bytes += size;
  }
  return bytes;
}

TEST(PrefsHistoryOnDiskTest, TheFileStaysWithinAMegabyteAndOutOfTheBackups) {
  TempFolder folder;
  PrefsOpenOptions options;
  options.backupIntervalSeconds = 0;
  {
    auto store = PrefsStore::OpenInFolder(folder.path, options);
    // A store of 20 KB: the bounds, not the count, keep the history small.
    for (int i = 0; i < 40; ++i) store->SetString("slot" + std::to_string(i), std::string(500, 'a' + i % 26));
    // Each round is half an hour after the last and the kinds take turns, so 300 rounds span 150
    // hours and no hour is dropped for its age. At 20 KB of values a round, the points would come
    // to about 6 MB unpacked.
    for (int round = 0; round < 300; ++round) {
      store->SetInt("round", round);
      store->MarkHistory({round % 2 ? HistoryKind::Step : HistoryKind::Hourly, round * kHourMs / 2, "step"});
      store->Commit();
    }
    store->Flush();
    // Measured with the store open, so the write-ahead log counts too; the check after the block
    // measures again once it is closed.
    EXPECT_LE(HistoryBytesOnDisk(folder.path), 1'000'000u);
    EXPECT_GT(store->History().size(), 20u);
  }
  EXPECT_LE(HistoryBytesOnDisk(folder.path), 1'000'000u);
  // The store's values take about 20 KB, so a backup under 64 KB has no room for that history
  // beside them.
  EXPECT_LT(fs::file_size(folder.Backup(1)), 64u * 1024u);
  EXPECT_EQ(PrefsStore::ReadHistory(folder.path).back().values.at("round"), PrefsValue(299));
}

TEST(PrefsHistoryOnDiskTest, ADamagedHistoryStartsAgainAndTheStoreIsUntouched) {
  TempFolder folder;
  {
    auto store = PrefsStore::OpenInFolder(folder.path);
    store->SetInt("level", 4);
    store->MarkHistory(Step(1));
    store->Flush();
  }
  std::ofstream(folder.path / PrefsStore::historyFileName, std::ios::trunc) << "not a database at all, just text";
  LogCapture log;
  auto store = PrefsStore::OpenInFolder(folder.path);
  EXPECT_EQ(store->GetInt("level"), 4);
  EXPECT_TRUE(store->History().empty());
  store->MarkHistory(Step(2));
  // No commit comes between the mark and this read, so History itself has to take in a mark still
  // waiting.
  ASSERT_EQ(store->History().size(), 1u);
  const auto lines = log.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
    return line.first == Log::Level::Warning && line.second.find("history") != std::string::npos;
  }));
  // Losing the history does not count as losing progress: the values still come from the saved
  // file.
  EXPECT_EQ(store->Origin().source, PrefsSource::Saved);
}

}  // namespace
