/*
 * Checks moving a save through the clipboard from the settings panel, in both directions. Export
 * turns the store into a code; import reads a code, asks the player through the message box, and
 * only after OK writes the entries and calls restartGame, which here just counts. A refused or
 * cancelled import must leave the store as it was, so those tests compare its full entries before
 * and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../mission/GamePanelFixture.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "game/core/save/SaveCode.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/UIManager.h"
#include "ui/panels/BMSettingPanel.h"
#include "ui/panels/BMSettingPanelBuilder.h"

namespace {

using panel_test::GamePanelTest;

class SaveTransferTest : public GamePanelTest {
 protected:
  SaveTransferTest() {
    // Stands in for the real restart, so a test can count the calls and go on to inspect the
    // store.
    panel.restartGame = [this] { ++restarts; };
    Launch();
    // Called here so that its write is done before a test takes a snapshot of the store.
    Localization::Instance();  // stores the language it chose
    panel.Show();
    Run(0.4);
    // Tips and sounds from launching and opening are dropped, so each test starts with empty
    // lists.
    Tips();
    Sounds();
  }

  Clipboard& clipboard() { return engine->Subsystem<Platform>().clipboard(); }
  PrefsStore& store() { return engine->Prefs(); }
  MessageBoxUI& box() { return *UIManager::Instance().messageBoxUI; }
  std::string Text(const std::string& key) { return Localization::Instance().GetString(key); }

  BMSettingPanel& panel = BuildSettingPanel(ui->panelLayer);
  int restarts = 0;
};

TEST_F(SaveTransferTest, ExportPutsTheWholeStoreOnTheClipboardWithTheGoldOfThisMoment) {
  Player().AddGold(BigNumber(1234), false);
  ASSERT_TRUE(Click(panel.exportSaveBtn));
  EXPECT_EQ(Tips(), std::vector<std::string>{Text("save_exported")});
  EXPECT_FALSE(Text("save_exported").empty());
  const SaveCode::Reading reading = SaveCode::Read(clipboard().GetText());
  ASSERT_TRUE(reading.ok()) << SaveCode::Describe(reading);
  EXPECT_EQ(reading.entries, SaveCode::EntriesOf(store()));
  // The test does not save after AddGold, yet the code must carry the player's live amount.
  EXPECT_EQ(SaveCode::Summarise(reading.entries).gold, Player().goldCount.ToText());
}

TEST_F(SaveTransferTest, ImportAsksNamingGoldAndLevelThenWritesTheCodeAndRestarts) {
  // A separate store in memory plays the other device, so making its code leaves the game's own
  // store alone.
  std::unique_ptr<PrefsStore> other = PrefsStore::OpenInMemory();
  other->SetString("goldCount", "45.5M");
  other->SetInt("levelId", 3);
  clipboard().SetText(SaveCode::Write(*other));
  ASSERT_TRUE(Click(panel.importSaveBtn));
  Run(0.4);
  ASSERT_TRUE(box().IsShow());
  EXPECT_EQ(box().contentText->text, Localization::Instance().GetFormatString("save_import_confirm", {"45.5M", "3"}));
  EXPECT_EQ(restarts, 0);
  // While the question is open nothing is written: the level still reads 1, which is also the
  // default passed for an absent key.
  EXPECT_EQ(store().GetInt("levelId", 1), 1);

  ASSERT_TRUE(Click(box().okButton));
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(store().GetString("goldCount"), "45.5M");
  EXPECT_EQ(store().GetInt("levelId"), 3);
}

TEST_F(SaveTransferTest, CancelledImportChangesNothing) {
  std::unique_ptr<PrefsStore> other = PrefsStore::OpenInMemory();
  other->SetString("goldCount", "45.5M");
  other->SetInt("levelId", 3);
  clipboard().SetText(SaveCode::Write(*other));
  const SaveCode::Entries before = SaveCode::EntriesOf(store());
  ASSERT_TRUE(Click(panel.importSaveBtn));
  Run(0.4);
  ASSERT_TRUE(Click(box().cancelButton));
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(SaveCode::EntriesOf(store()), before);
}

// Each bad code shows its one message with the error sound, asks nothing and changes nothing.
TEST_F(SaveTransferTest, BadCodesShowOneClearMessageAndChangeNothing) {
  const std::string good = SaveCode::Write(store());
  std::string future = good;
  // Changes one field and leaves the rest as it was. If ".1." were not found, replace would throw
  // std::out_of_range, so a changed code format shows up here at once.
  future.replace(future.find(".1."), 3, ".9.");
  std::string damaged = good;
  // Picks a letter that surely differs: 'A' becomes 'B', and everything else becomes 'A'. The
  // length stays the same, which keeps this case apart from the truncated one.
  damaged[18] = damaged[18] == 'A' ? 'B' : 'A';
  // Writes a properly formed code around one entry, so a refusal is due to that key or value and
  // not to the code's form.
  auto codeWith = [](const std::string& key, const std::string& value) {
    std::unique_ptr<PrefsStore> other = PrefsStore::OpenInMemory();
    other->SetString(key, value);
    return SaveCode::Write(*other);
  };
  std::unique_ptr<PrefsStore> beyond = PrefsStore::OpenInMemory();
  beyond->SetString("goldCount", "10.00");
  // The largest 32-bit int: it can be stored and written as a code, but is refused as a level.
  beyond->SetInt("levelId", 2147483647);
  const struct {
    std::string pasted, message;
  } cases[] = {
      {"", "save_code_empty"},
      {"my shopping list", "save_code_not_code"},
      {good.substr(0, good.size() - 20), "save_code_truncated"},
      {damaged, "save_code_damaged"},
      {future, "save_code_newer"},
      {codeWith("autoClicker", "on"), "save_code_unknown_key"},
      {codeWith("goldCount", "a lot"), "save_code_bad_value"},
      {codeWith("goldCount", "999.99 zzzzzz"), "save_code_bad_value"},
      {SaveCode::Write(*beyond), "save_code_bad_value"},
      {codeWith("userTimeId", "no gold in it"), "save_code_not_code"},
  };
  const SaveCode::Entries before = SaveCode::EntriesOf(store());
  for (const auto& c : cases) {
    clipboard().SetText(c.pasted);
    ASSERT_TRUE(Click(panel.importSaveBtn)) << c.message;
    Run(0.4);
    // Taking the tips and sounds in each round also empties them for the next case.
    EXPECT_EQ(Tips(), std::vector<std::string>{Text(c.message)}) << c.message;
    EXPECT_FALSE(Text(c.message).empty()) << c.message;
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"BtnClick", "Error"})) << c.message;
    EXPECT_FALSE(box().IsShow()) << c.message;
  }
  Warnings();
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(SaveCode::EntriesOf(store()), before);
}

}  // namespace
