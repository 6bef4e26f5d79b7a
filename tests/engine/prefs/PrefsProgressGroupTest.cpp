#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "PrefsTestSupport.h"

namespace {

using namespace prefs_test;

constexpr size_t pageSize = 4096;
const std::vector<std::string> progressKeys{"bottomSlotInfo", "goldCount", "levelId", "newProp", "topSlotInfo"};

// A session's value of `key`. The board's is long enough to fill pages of its own, which hold
// nothing but it.
std::string Value(const std::string& key, const std::string& session) {
  if (key != "topSlotInfo") return session;
  std::string board;
  while (board.size() < 6000) board += session + ":";
  return board;
}

void WriteSession(const fs::path& folder, const std::string& session) {
  WithStore(folder, [&](PrefsStore& store) {
    for (const std::string& key : progressKeys) store.SetString(key, Value(key, session));
    store.SetString("piano", session);  // a setting, not progress
    for (int i = 0; i < 80; ++i) store.SetString("zz-filler-" + std::to_string(100 + i), std::string(300, 'f'));
  });
}

// Where the damage lies.
enum class Damage {
  Board,   ///< the pages that hold only the board's value
  Filler,  ///< a leaf of the table that holds fillers only, no progress
};

bool HoldsProgress(std::string_view page) {
  for (const std::string& key : progressKeys) {
    if (page.find(key) != std::string_view::npos) return true;
  }
  return false;
}

// Zeroes the pages of `damage` (from the second on; the first is the file's header).
bool ZeroPages(const fs::path& file, Damage damage) {
  constexpr char indexLeaf = 0x0a;  // a table WITHOUT ROWID is kept as an index b-tree
  std::ifstream in(file, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
  bool zeroed = false;
  for (size_t page = 1; (page + 1) * pageSize <= bytes.size(); ++page) {
    const std::string_view content(bytes.data() + page * pageSize, pageSize);
    const bool filler = content.find("zz-filler-") != std::string_view::npos;
    const bool chosen = damage == Damage::Board ? content.find("newer:newer:") != std::string_view::npos && !filler
                                                : content[0] == indexLeaf && filler && !HoldsProgress(content);
    if (!chosen) continue;
    out.seekp(static_cast<std::streamoff>(page * pageSize));
    out.write(std::string(pageSize, '\0').data(), pageSize);
    zeroed = true;
    if (damage == Damage::Filler) break;
  }
  return zeroed;
}

struct GroupCase {
  const char* name;
  bool groupKeys;         ///< the store is told the progress keys
  bool keepBackup;        ///< bak1 holds the older session
  Damage damage;
  std::map<std::string, std::string> expected;  ///< session each progress key comes from; "" absent
  PrefsSource source;
  const char* inLog;
};

std::map<std::string, std::string> All(const std::string& session) {
  std::map<std::string, std::string> expected;
  for (const std::string& key : progressKeys) expected[key] = session;
  return expected;
}

std::map<std::string, std::string> AllBut(const std::string& session, const std::string& key,
                                          const std::string& other) {
  std::map<std::string, std::string> expected = All(session);
  expected[key] = other;
  return expected;
}

class PrefsProgressGroupTest : public ::testing::TestWithParam<GroupCase> {};

// A damaged page that holds only the board: a paid prop must not vanish while the purchase
// count and the gold stay.
TEST_P(PrefsProgressGroupTest, ProgressComesWholeFromOneSource) {
  const GroupCase& c = GetParam();
  TempFolder folder;
  WriteSession(folder.path, "older");
  WriteSession(folder.path, "newer");
  if (!c.keepBackup) fs::remove(folder.Backup(1));
  ASSERT_TRUE(ZeroPages(folder.StoreFile(), c.damage)) << "no page to damage";
  PrefsOpenOptions options;
  if (c.groupKeys) options.progressKeys = progressKeys;

  LogCapture log;
  std::unique_ptr<PrefsStore> store = PrefsStore::OpenInFolder(folder.path, options);
  for (const auto& [key, session] : c.expected) {
    const std::string held = store->GetString(key);
    if (session.empty()) EXPECT_FALSE(store->HasKey(key)) << key;
    else EXPECT_TRUE(held == Value(key, session)) << key << " holds " << held.substr(0, 12) << ", not " << session;
  }
  EXPECT_EQ(store->GetString("piano"), "newer") << "a setting that reads is kept";
  EXPECT_EQ(store->Origin().source, c.source);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find(c.inLog), std::string::npos) << log.Errors()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Damages, PrefsProgressGroupTest,
    ::testing::Values(
        GroupCase{"BoardUnreadable", true, true, Damage::Board, All("older"), PrefsSource::Backup,
                  "the progress does not read whole (topSlotInfo), so all of it comes from backup prefs.sqlite.bak1 of "},
        GroupCase{"BoardUnreadableNoBackup", true, false, Damage::Board, All(""), PrefsSource::Defaults,
                  "no backup holds it: it starts over"},
        GroupCase{"FillerUnreadable", true, true, Damage::Filler, All("newer"), PrefsSource::Saved,
                  "the progress reads whole and is kept"},
        // Told no progress keys, the store goes value by value.
        GroupCase{"BoardUnreadableValueByValue", false, true, Damage::Board, AllBut("newer", "topSlotInfo", "older"),
                  PrefsSource::Backup, "using backup prefs.sqlite.bak1 for the"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
