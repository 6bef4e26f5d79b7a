/*
 * Checks what the player is told about saving: a banner while the store cannot save, and a message
 * box at the start when the progress did not come from the normal save. An in-memory store
 * replaces the real one, and tests steer it through its flag and its origin. Stored values and the
 * origin must be set before the game starts, whereas the flag may change while it runs. Text
 * checks run once for each language or source in their tables.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PrefsValues.h"
#include "engine/ui/Text.h"
#include "ui/main/BMMainPanel.h"
#include "ui/main/BMUIManager.h"
#include "ui/main/GameUIFixture.h"
#include "ui/main/SaveBanner.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/UIManager.h"

namespace game_ui_test {
namespace {

// A store in memory that can be told to fail its saves and where its values came from.
class NoticeStore final : public PrefsStoreOnValues {
 public:
  void Commit() override {}
  void Flush() override {}
  // Both answers come from the one flag, so turning it off reports a waiting write and a failed
  // save together.
  bool HasPendingWrites() const override { return !canSave; }
  bool CanSave() const override { return canSave; }
  void SetOrigin(const PrefsOrigin& from) { origin = from; }

  bool canSave = true;

 private:
  void Changed(const std::string&) override {}
};

struct Language {
  const char* name;
  const char* banner;
  const char* restored;  ///< the notice for the backup of 2026-05-04 09:30 with 1.23K gold on level 3
};

// The gold, level and time in these texts come from StartIn and LocalMoment: 1234 is shown as
// 1.23K. A change there must be made here too.
const Language kLanguages[] = {
    {"Chinese", "进度暂时无法保存", "存档无法读取，已从 2026-05-04 09:30 的备份恢复：金币 1.23K，第 3 关。"},
    {"English", "Progress cannot be saved right now",
     "Your saved progress could not be read, so it was restored from the backup of 2026-05-04 09:30: 1.23K gold, "
     "level 3."},
    {"ChineseTraditional", "進度暫時無法保存", "存檔無法讀取，已從 2026-05-04 09:30 的備份恢復：金幣 1.23K，第 3 關。"},
};

// The tm structure counts years from 1900 and months from 0, so 126 and 4 mean May 2026.
std::chrono::system_clock::time_point LocalMoment() {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 4;
  local.tm_mday = 4;
  local.tm_hour = 9;
  local.tm_min = 30;
  // A negative value lets mktime work out whether daylight saving applies, so the hour stays 09:30
  // in the local zone.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

class SaveNoticeTest : public GameUITest {
 protected:
  // The engine takes over the store, and the reference only borrows it. The base class is built
  // first, so the engine exists when the reference is bound; the cast holds because this store was
  // the one passed in.
  SaveNoticeTest() : GameUITest(std::make_unique<NoticeStore>()), store(static_cast<NoticeStore&>(engine.Prefs())) {}

  // Writes the values before StartGame so that they are loaded like a real save, then runs one
  // more frame.
  void StartIn(const std::string& language) {
    store.SetString("systemLanguage", language);
    store.SetString("goldCount", "1234");
    store.SetInt("levelId", 3);
    StartGame();
    Play(kFrame);
  }
  GameObject& Banner() { return *panels->bmMainPanel->gameObject().GetComponent<SaveBanner>()->banner; }
  MessageBoxUI& Box() { return *UIManager::Instance().messageBoxUI; }

  NoticeStore& store;
};

class SaveNoticeLanguageTest : public SaveNoticeTest, public ::testing::WithParamInterface<Language> {};

TEST_P(SaveNoticeLanguageTest, TheBannerStaysForAsLongAsSavingFails) {
  StartIn(GetParam().name);
  EXPECT_FALSE(Banner().activeInHierarchy());
  // One frame of failure is too short for the banner; it appears only once the failure has lasted
  // showAfterSeconds.
  store.canSave = false;
  Play(kFrame);
  EXPECT_FALSE(Banner().activeInHierarchy()) << "a write still under way is no failure yet";
  Play(SaveBanner::showAfterSeconds);
  ASSERT_TRUE(Banner().activeInHierarchy());
  EXPECT_EQ(Banner().GetComponentInChildren<Text>()->text, GetParam().banner);
  Play(10);
  EXPECT_TRUE(Banner().activeInHierarchy()) << "not a tip that goes by itself";
  // Hiding has no such delay: one frame after saving works again the banner is gone.
  store.canSave = true;
  Play(kFrame);
  EXPECT_FALSE(Banner().activeInHierarchy());
}

TEST_P(SaveNoticeLanguageTest, ProgressFromABackupIsToldWithItsTimeGoldAndLevel) {
  store.SetOrigin({PrefsSource::Backup, LocalMoment()});
  StartIn(GetParam().name);
  ASSERT_TRUE(Box().IsShow());
  EXPECT_EQ(Box().contentText->text, GetParam().restored);
  // Showing the notice sets the origin back to Saved, which keeps it from being told again.
  EXPECT_EQ(store.Origin().source, PrefsSource::Saved) << "told once";
  ASSERT_TRUE(Press("OkBtn"));
  EXPECT_FALSE(Box().IsShow());
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveNoticeLanguageTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

struct LostCase {
  const char* name;
  PrefsSource source;
  const char* text;
};

class SaveNoticeLostTest : public SaveNoticeTest, public ::testing::WithParamInterface<LostCase> {};

TEST_P(SaveNoticeLostTest, ProgressThatStartsOverOrCannotBeReadIsTold) {
  // The empty time is enough, as neither expected text mentions one.
  store.SetOrigin({GetParam().source, {}});
  StartIn("English");
  ASSERT_TRUE(Box().IsShow());
  // Looks for a fragment only, and prints the whole text if it is missing.
  EXPECT_NE(Box().contentText->text.find(GetParam().text), std::string::npos) << Box().contentText->text;
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SaveNoticeLostTest,
    ::testing::Values(LostCase{"Defaults", PrefsSource::Defaults, "no backup holds it, so the game starts from the beginning"},
                      LostCase{"Unreadable", PrefsSource::Unreadable,
                               "cannot be read right now. It is kept as it is, but this session will not be saved"}),
    [](const auto& info) { return std::string(info.param.name); });

// The origin is left untouched here, so no box may open even after a second.
TEST_F(SaveNoticeTest, SavedProgressNeedsNoWord) {
  StartIn("English");
  Play(1);
  EXPECT_FALSE(Box().IsShow());
}

}  // namespace
}  // namespace game_ui_test
