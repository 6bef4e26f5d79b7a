/*
 * Checks the saves panel's ways of keeping and restoring progress: codes on the clipboard, points
 * of the history, save files and a QR code for the phone. The ways of loading meet in one message
 * box, which compares the offered progress with the current one; after OK the store is written and
 * restartGame is called, which here only counts. Pasting and restoring first record the current
 * progress as a history point, so it can be found again. Files go to a temporary folder made for
 * each test, and the QR test needs the zbarimg program installed.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../mission/GamePanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "game/core/save/ProgressKeys.h"
#include "game/core/save/SaveBackups.h"
#include "game/core/save/ProgressSummary.h"
#include "game/core/save/SaveCode.h"
#include "game/core/save/SaveHistory.h"
#include "game/core/save/SaveLink.h"
#include "shell/settings/BuildSettings.h"
#include "uikit/MessageBoxUI.h"
#include "uikit/UIManager.h"
#include "ui/panels/BMSavesPanel.h"
#include "ui/panels/BMSavesPanelBuilder.h"
#include "ui/panels/SaveTransfer.h"

namespace {

namespace fs = std::filesystem;
using panel_test::GamePanelTest;

/// A folder of its own under the temp folder, the game's data folder in these tests.
struct DataFolder {
  DataFolder() {
    std::string pattern = (fs::temp_directory_path() / "beamora-saves-XXXXXX").string();
    // mkdtemp writes the unique name over the six X characters in place, so it needs a string of
    // its own that it may change.
    path = mkdtemp(pattern.data());
  }
  ~DataFolder() {
    // The overload with an error code does not throw when a file cannot be removed, which matters
    // inside a destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

class SavesPanelTest : public GamePanelTest {
 protected:
  SavesPanelTest() {
    // Set before the launch and before the panel opens, so that save files go into this test's
    // folder.
    engine->Subsystem<Platform>().persistentDataPath = folder.path;
    panel.restartGame = [this] { ++restarts; };
    Launch();
    // Called here so that its write is done before a test takes a snapshot of the store.
    Localization::Instance();  // stores the language it chose
    panel.Show();
    Run(0.4);
    Tips();
    Sounds();
  }

  Clipboard& clipboard() { return engine->Subsystem<Platform>().clipboard(); }
  PrefsStore& store() { return engine->Prefs(); }
  MessageBoxUI& box() { return *UIManager::Instance().messageBoxUI; }
  std::string Text(const std::string& key) { return Localization::Instance().GetString(key); }
  // Searches for the text as a part, because the box joins several texts into one message. The key
  // must have a text that is not empty, since an empty one is found in every string.
  bool BoxSays(const std::string& key) { return box().contentText->text.find(Text(key)) != std::string::npos; }
  // The code holds just gold and level. It has no time of export, so the panel has to call its
  // time unknown.
  static std::string CodeOf(int level, const std::string& gold) {
    std::unique_ptr<PrefsStore> other = PrefsStore::OpenInMemory();
    other->SetString("goldCount", gold);
    other->SetInt("levelId", level);
    return SaveCode::Write(*other);
  }
  // A step of the player as the game marks it: the change, the point, the frame's commit.
  void Step(double gold, SaveStep step) {
    // The order matters: SaveProgress brings the new gold into the store before the step is
    // marked, and the commit closes the frame's changes.
    Player().goldCount = BigNumber(gold);
    data->SaveProgress();
    SaveHistory::MarkStep(step);
    store().Commit();
    // The clock stands still by itself; one second more gives the next step a later time than this
    // one.
    clock->Advance(1000);
  }

  DataFolder folder;
  BMSavesPanel& panel = BuildSavesPanel(ui->panelLayer);
  int restarts = 0;
};

TEST_F(SavesPanelTest, CopyingPutsTheWholeStoreOnTheClipboardStampedWithTheTimeOfExport) {
  Player().AddGold(BigNumber(1234), false);
  ASSERT_TRUE(Click(panel.copyCodeBtn));
  EXPECT_EQ(Tips(), std::vector<std::string>{Text("save_exported")});
  const SaveCode::Reading reading = SaveCode::Read(clipboard().GetText());
  ASSERT_TRUE(reading.ok()) << SaveCode::Describe(reading);
  EXPECT_EQ(reading.entries, SaveCode::EntriesOf(store()));
  const ProgressSummary summary = SummaryOf(reading.entries);
  EXPECT_EQ(summary.gold.ToText(), Player().goldCount.ToText());
  // Exact equality works because the test's clock has not moved since the click.
  EXPECT_EQ(summary.exportedAtMs, clock->NowMs());
}

TEST_F(SavesPanelTest, PastingShowsBothProgressesSaysWhichIsFurtherAndKeepsTheCurrentInTheHistory) {
  // Kept as text from before the import, both to find it in the question and to recognise the
  // point recorded later.
  const std::string goldBefore = Player().goldCount.ToText();
  clipboard().SetText(CodeOf(3, "45.5M"));
  ASSERT_TRUE(Click(panel.pasteCodeBtn));
  Run(0.4);
  ASSERT_TRUE(box().IsShow());
  const std::string& question = box().contentText->text;
  EXPECT_NE(question.find("45.5M"), std::string::npos) << question;
  EXPECT_NE(question.find(goldBefore), std::string::npos) << question;
  EXPECT_NE(question.find(Text("saves_time_unknown")), std::string::npos) << question;
  // The code is at level 3 and the store at level 1, so the pasted save is the one further on.
  EXPECT_TRUE(BoxSays("saves_further")) << question;
  EXPECT_TRUE(BoxSays("saves_kept")) << question;
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(store().GetInt("levelId", 1), 1);

  ASSERT_TRUE(Click(box().okButton));
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(store().GetString("goldCount"), "45.5M");
  EXPECT_EQ(store().GetInt("levelId"), 3);
  const std::vector<HistoryPoint> history = store().History();
  ASSERT_FALSE(history.empty());
  // The newest point is at the back of the store's history. It must be the one made just before
  // the import, still holding the old gold.
  EXPECT_EQ(history.back().note, SaveHistory::NoteOf(SaveStep::BeforeImport));
  EXPECT_EQ(history.back().values.at("goldCount"), PrefsValue(goldBefore));
}

TEST_F(SavesPanelTest, ASaveBehindTheProgressIsWarnedOfAndCancellingChangesNothing) {
  // Level 4 here against level 2 in the code makes the pasted save the one behind.
  store().SetInt("levelId", 4);
  clipboard().SetText(CodeOf(2, "999K"));
  ASSERT_TRUE(Click(panel.pasteCodeBtn));
  Run(0.4);
  ASSERT_TRUE(box().IsShow());
  // Taken with the question already open, so the comparison covers what the answer does to the
  // store.
  const SaveCode::Entries before = SaveCode::EntriesOf(store());
  EXPECT_TRUE(BoxSays("saves_behind")) << box().contentText->text;
  ASSERT_TRUE(Click(box().cancelButton));
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(SaveCode::EntriesOf(store()), before);
}

// Each bad code shows its one message with the error sound, asks nothing and changes nothing.
TEST_F(SavesPanelTest, BadCodesShowOneClearMessageAndChangeNothing) {
  const std::string good = SaveCode::Write(store());
  std::string future = good;
  // Only this field differs from the good code, so the message must be the one for a newer code. A
  // missing ".1." would make replace throw.
  future.replace(future.find(".1."), 3, ".9.");
  std::string damaged = good;
  // One character is swapped for a different one at the same length, so the code is damaged but
  // not truncated.
  damaged[18] = damaged[18] == 'A' ? 'B' : 'A';
  // A well-formed code with a single entry, which leaves the key or its value as the only ground
  // for refusal.
  auto codeWith = [](const std::string& key, const std::string& value) {
    std::unique_ptr<PrefsStore> other = PrefsStore::OpenInMemory();
    other->SetString(key, value);
    return SaveCode::Write(*other);
  };
  std::unique_ptr<PrefsStore> beyond = PrefsStore::OpenInMemory();
  beyond->SetString("goldCount", "10.00");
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
  // One snapshot serves all the cases: if one of them wrote something, the comparison after the
  // loop would show it.
  const SaveCode::Entries before = SaveCode::EntriesOf(store());
  for (const auto& c : cases) {
    clipboard().SetText(c.pasted);
    ASSERT_TRUE(Click(panel.pasteCodeBtn)) << c.message;
    Run(0.4);
    EXPECT_EQ(Tips(), std::vector<std::string>{Text(c.message)}) << c.message;
    EXPECT_FALSE(Text(c.message).empty()) << c.message;
    // The click's own sound comes first, then the error; taking them here empties the list for the
    // next case.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"BtnClick", "Error"})) << c.message;
    EXPECT_FALSE(box().IsShow()) << c.message;
  }
  Warnings();
  EXPECT_EQ(restarts, 0);
  EXPECT_EQ(SaveCode::EntriesOf(store()), before);
}

TEST_F(SavesPanelTest, AChosenPointOfTheHistoryBecomesTheProgressAndTheSettingsStay) {
  Step(100, SaveStep::BoughtProp);
  store().SetString("topSlotInfo", "3,101,2|");
  store().SetInt("levelId", 2);
  Step(200, SaveStep::UnlockedLevel);
  // SaveHistory::List puts the newest point first, so index 0 is the step with 200 gold just made.
  // Its values are copied now, before a later step moves it down the list.
  const SaveCode::Entries recorded = SaveHistory::List(store().History(), {})[0].values;
  Step(900, SaveStep::MovedProp);
  // Changed after the last point and not part of the progress, so restoring must leave it alone.
  store().SetInt("numberNotation", 1);
  // Shown again so that the entries include the steps made since the constructor opened the panel.
  panel.Show();
  Run(0.4);
  EXPECT_NE(panel.entryViews[0].heading->text.find(Text("history_step_drop")), std::string::npos)
      << panel.entryViews[0].heading->text;
  // Entry 0 is the step with 900 gold, so entry 1 is the one with 200 whose values were copied
  // above.
  ASSERT_TRUE(Click(panel.entryViews[1].button));
  Run(0.4);
  ASSERT_TRUE(box().IsShow());
  // Both are at level 2, so the gold decides: 200 against the current 900 is behind.
  EXPECT_TRUE(BoxSays("saves_behind")) << box().contentText->text;
  ASSERT_TRUE(Click(box().okButton));
  EXPECT_EQ(restarts, 1);
  // Every progress key as the point recorded it; the notation chosen since stays.
  SaveCode::Entries progress;
  // Only progress keys are compared. Whole stores would differ, because numberNotation was changed
  // after the point was recorded.
  for (const auto& entry : SaveCode::EntriesOf(store())) {
    if (IsProgressKey(entry.first)) progress.push_back(entry);
  }
  SaveCode::Entries expected;
  for (const auto& entry : recorded) {
    if (IsProgressKey(entry.first)) expected.push_back(entry);
  }
  EXPECT_EQ(progress, expected);
  EXPECT_EQ(store().GetInt("numberNotation"), 1);
  // Restoring leaves a point of the progress it replaced, so the step with 900 gold is not lost.
  EXPECT_EQ(store().History().back().note, SaveHistory::NoteOf(SaveStep::BeforeRestore));
}

TEST_F(SavesPanelTest, ASaveFileIsWrittenIntoExportsShownWithItsFolderAndLoadedBack) {
  ASSERT_TRUE(Click(panel.saveFileBtn));
  Run(0.4);
  const std::vector<fs::path> files = SaveTransfer::SaveFiles();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].parent_path(), folder.path / "exports");
  ASSERT_TRUE(box().IsShow());
  EXPECT_NE(box().contentText->text.find(files[0].string()), std::string::npos) << box().contentText->text;
  ASSERT_TRUE(Click(box().okButton));  // opens the folder
  EXPECT_EQ(engine->Subsystem<Platform>().TakeOpenedUrls(),
            std::vector<std::string>{SaveTransfer::FileUrl(folder.path / "exports")});

  // The unnamed stream closes at the end of this statement, so the file is complete before its
  // time is changed below.
  std::ofstream(folder.path / "exports" / "zz-notes.txt") << "not a save";
  // Files are listed newest first. Setting the time five seconds ahead puts the notes first for
  // certain, where two quick writes might have got the same time.
  fs::last_write_time(folder.path / "exports" / "zz-notes.txt", fs::last_write_time(files[0]) + std::chrono::seconds(5));
  ASSERT_TRUE(Click(panel.loadFileBtn));
  // A second visible entry shows that both files are listed; whether a file holds a save is found
  // out only when it is chosen.
  ASSERT_TRUE(panel.entryViews[1].button->gameObject().activeInHierarchy());
  EXPECT_EQ(panel.entryViews[0].heading->text, "zz-notes.txt");
  ASSERT_TRUE(Click(panel.entryViews[0].button));
  Run(0.4);
  EXPECT_EQ(Tips(), std::vector<std::string>{Text("saves_file_not_code")});
  ASSERT_TRUE(Click(panel.entryViews[1].button));
  Run(0.4);
  EXPECT_TRUE(box().IsShow());
  // The file was written from the progress still in play, so neither side is ahead.
  EXPECT_TRUE(BoxSays("saves_as_far")) << box().contentText->text;
  Warnings();
}

TEST(SaveFileUrlTest, EveryByteThatCouldChangeTheAddressIsEncoded) {
  EXPECT_EQ(SaveTransfer::FileUrl("/home/a b/exports"), "file:///home/a%20b/exports");
  // Slash, hyphen and tilde stay as they are. The ü is two bytes in UTF-8 and so becomes two
  // groups, %C3%BC.
  EXPECT_EQ(SaveTransfer::FileUrl("/tmp/x;rm -rf ~#?&%\"'`$(y)/ü"),
            "file:///tmp/x%3Brm%20-rf%20~%23%3F%26%25%22%27%60%24%28y%29/%C3%BC");
}

// The QR code as the game draws it, read back by a real reader (zbarimg).
TEST_F(SavesPanelTest, ThePhonesQrCodeReadsBackToTheLinkOfTheSameCode) {
  ASSERT_TRUE(Click(panel.phoneBtn));
  ASSERT_TRUE(panel.qrView->activeInHierarchy());
  TextureCache& textures = engine->Subsystem<TextureCache>();
  const GeneratedPicture* picture = textures.Generated(textures.Id(BMSavesPanel::qrPicture));
  ASSERT_TRUE(picture);
  const fs::path image = folder.path / "qr.pgm";
  {
    // The braces around this stream close the file, and so write it out in full, before the reader
    // opens it.
    std::ofstream out(image, std::ios::binary);
    // A binary PGM: this short header, then one grey byte for each pixel, with 255 as white.
    out << "P5 " << picture->width << " " << picture->height << " 255\n";
    // Takes the first of each pixel's four bytes, the red one, as its grey level.
    for (size_t i = 0; i < picture->rgba.size(); i += 4) out.put(static_cast<char>(picture->rgba[i]));
  }
  // With --raw the program prints only the decoded text, so what is read here can be compared as
  // the link itself.
  FILE* reader = popen(("zbarimg -q --raw " + image.string() + " 2>/dev/null").c_str(), "r");
  ASSERT_TRUE(reader) << "zbarimg (zbar-tools) is needed";
  std::string link;
  // The character is held in an int, so that EOF stays distinct from a byte of value 255.
  for (int c; (c = fgetc(reader)) != EOF;) link += static_cast<char>(c);
  // pclose waits for the program to end and returns its status; anything but 0 counts as no code
  // read.
  ASSERT_EQ(pclose(reader), 0) << "zbarimg read no QR code";
  while (!link.empty() && link.back() == '\n') link.pop_back();
  ASSERT_TRUE(link.starts_with(BuildSettings::Current().webGameUrl + "#save=")) << link;
  // Passes on only the part from '#'. The check above has shown that the link has one.
  const std::optional<std::string> code = SaveLink::CodeOf(link.substr(link.find('#')));
  ASSERT_TRUE(code);
  const SaveCode::Reading reading = SaveCode::Read(*code);
  ASSERT_TRUE(reading.ok()) << SaveCode::Describe(reading);
  EXPECT_EQ(reading.entries, SaveCode::EntriesOf(store()));
  ASSERT_TRUE(Click(panel.qrCloseBtn));
  EXPECT_FALSE(panel.qrView->activeInHierarchy());
}

}  // namespace
