/*
 * Runs the save command and the game against temporary data folders, and checks progress as it
 * moves out, in, and back from a backup. Most tests first play a short scenario to fill a store,
 * then pass an exported code through a file to a second command and compare fresh exports, or the
 * store file itself, with what was there before. Exit statuses tell the outcomes apart: 0 for
 * done, 1 for a save that failed, 2 for refused input, 4 for a folder in use. The last test takes
 * the same route through the panel's buttons inside one run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "AppRunner.h"
#include "engine/prefs/disk/DataFolderLock.h"
#include "game/core/save/SaveCode.h"
#include "game/core/save/SaveKeys.h"

namespace app_test {
namespace {

// The stream is a temporary, so the file is closed when the statement ends and the next command
// reads all of it. Binary mode keeps the line ends as exported.
void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// `after` holds every value of `before`; any other key of it holds what the game reads when the
// key is absent, which is how the store forgets a key (the game never deletes one).
void ExpectSameProgress(const std::string& before, const std::string& after) {
  const SaveCode::Reading was = SaveCode::Read(before), is = SaveCode::Read(after);
  ASSERT_TRUE(was.ok() && is.ok());
  for (const auto& [key, value] : is.entries) {
    const auto old = std::find_if(was.entries.begin(), was.entries.end(), [&wanted = key](const auto& e) { return e.first == wanted; });
    EXPECT_EQ(value, old != was.entries.end() ? old->second : FindSaveKey(key)->whenAbsent) << key;
  }
  // The loop walks only the keys of `after`, so this count is what notices when it holds fewer
  // than `before`.
  EXPECT_GE(is.entries.size(), was.entries.size());
}

class SaveCommandTest : public ::testing::Test {
 protected:
  // A store with some progress: a few seconds of play, and a prop bought when `buy`.
  void Play(const fs::path& dataDir, bool buy = true) {
    const AppResult played = runner.RunScenario(dataDir, buy ? "wait 12\nclick newPropBtn\nwait 3\nquit\n" : "wait 2\nquit\n");
    ASSERT_EQ(played.status, 0) << played.err;
  }
  // The words of `args` go between "save" and the folder option: {"restore", "1"} becomes save
  // restore 1 --data-dir and the folder.
  AppResult Save(const std::vector<std::string>& args, const fs::path& dataDir) const {
    std::vector<std::string> all = {"save"};
    all.insert(all.end(), args.begin(), args.end());
    all.insert(all.end(), {"--data-dir", dataDir.string()});
    return runner.Run(all);
  }

  AppRunner runner;
  TempFolder from, to;
};

TEST_F(SaveCommandTest, ExportedProgressImportsElsewhereAndTheOldOneIsKept) {
  Play(from.path);
  const AppResult exported = Save({"export"}, from.path);
  ASSERT_EQ(exported.status, 0) << exported.err;
  const fs::path codeFile = runner.folder() / "code.txt";
  WriteFile(codeFile, exported.out);

  // No prop is bought here, so the two folders hold different progress; were the codes equal, the
  // import below would prove nothing.
  Play(to.path, false);
  ASSERT_EQ(Save({"export", (runner.folder() / "before.txt").string()}, to.path).status, 0);
  const std::string before = ReadFile(runner.folder() / "before.txt");
  ASSERT_NE(before, exported.out);
  const AppResult imported = Save({"import", codeFile.string()}, to.path);
  ASSERT_EQ(imported.status, 0) << imported.err;
  EXPECT_NE(imported.out.find("backup 1"), std::string::npos) << imported.out;
  EXPECT_EQ(Save({"export"}, to.path).out, exported.out);

  const AppResult backups = Save({"backups"}, to.path);
  ASSERT_EQ(backups.status, 0) << backups.err;
  // Searching backwards from position 0 can match only at the start, so backup 1 must head the
  // list.
  EXPECT_EQ(backups.out.rfind("1  ", 0), 0u) << backups.out;
  EXPECT_NE(backups.out.find("level 1"), std::string::npos) << backups.out;
  const AppResult restored = Save({"restore", "1"}, to.path);
  ASSERT_EQ(restored.status, 0) << restored.err;
  // Compared by value, not as text: the import may have added keys the old progress never had, and
  // these stay behind with their default values.
  ExpectSameProgress(before, Save({"export"}, to.path).out);
  EXPECT_EQ(Save({"restore", "9"}, to.path).status, 2);
}

// A game playing on the folder would write over what an import or restore brings.
TEST_F(SaveCommandTest, ImportAndRestoreLeaveAFolderAGameIsUsingAlone) {
  Play(to.path);
  Play(to.path, false);  // a backup to restore
  const AppResult exported = Save({"export"}, to.path);
  const fs::path codeFile = runner.folder() / "code.txt";
  WriteFile(codeFile, exported.out);
  // Stands in for a running game and holds the folder until the test ends. It is taken after the
  // runs above, which play on the same folder.
  const DataFolderLock game(to.path);
  const std::string store = ReadFile(to.path / "prefs.sqlite");
  for (const std::vector<std::string>& args : {std::vector<std::string>{"import", codeFile.string()},
                                               std::vector<std::string>{"restore", "1"}}) {
    const AppResult refused = Save(args, to.path);
    EXPECT_EQ(refused.status, 4) << args[0];
    EXPECT_NE(refused.err.find("another Beamora is using " + to.path.string()), std::string::npos) << refused.err;
  }
  EXPECT_EQ(ReadFile(to.path / "prefs.sqlite"), store);
  // Reading is no harm to the game.
  EXPECT_EQ(Save({"export"}, to.path).out, exported.out);
  EXPECT_EQ(Save({"backups"}, to.path).status, 0);
}

TEST_F(SaveCommandTest, RefusedCodeLeavesTheStoreUntouched) {
  Play(to.path);
  const std::string before = Save({"export"}, to.path).out;
  const fs::path store = to.path / "prefs.sqlite";
  // The time of writing also gives away a rewrite with identical bytes, which comparing exports
  // would miss.
  const auto written = fs::last_write_time(store);
  const fs::path codeFile = runner.folder() / "bad.txt";
  WriteFile(codeFile, before.substr(0, before.size() / 2));
  const AppResult refused = Save({"import", codeFile.string()}, to.path);
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("incomplete"), std::string::npos) << refused.err;
  EXPECT_NE(refused.err.find("nothing was changed"), std::string::npos) << refused.err;
  EXPECT_EQ(fs::last_write_time(store), written);
  EXPECT_FALSE(fs::exists(to.path / "prefs.sqlite.bak1"));
  EXPECT_EQ(Save({"export"}, to.path).out, before);
}

TEST_F(SaveCommandTest, ImportThatCannotBeSavedFails) {
  Play(from.path);
  const fs::path codeFile = runner.folder() / "code.txt";
  WriteFile(codeFile, Save({"export"}, from.path).out);
  // A plain file cannot have a folder inside it, so the valid code is accepted but its store
  // cannot be created: status 1, not 2.
  const fs::path blocked = to.path / "a-file";
  WriteFile(blocked, "where the data folder should be");
  const AppResult imported = Save({"import", codeFile.string()}, blocked / "beamora");
  EXPECT_EQ(imported.status, 1);
  EXPECT_NE(imported.err.find("cannot be saved"), std::string::npos) << imported.err;
  EXPECT_EQ(imported.out, "");
}

// The settings panel's buttons in the running game: the code goes to the clipboard, a prop is
// bought, and importing the code asks, then starts the game again without the prop.
TEST_F(SaveCommandTest, InGameImportRestartsTheGameOnTheImportedProgress) {
  const AppResult run = runner.RunScenario(to.path,
                                           "wait 3\nclick setBtn\nwait 0.5\nclick exportSaveBtn\ndump\n"
                                           "click BMSettingPanel/MainRoot/AniRoot/CloseBtn\nwait 0.5\n"
                                           "click newPropBtn\nwait 3\ndump\n"
                                           "click setBtn\nwait 0.5\nclick importSaveBtn\nwait 0.5\ndump\n"
                                           "click OkBtn\nwait 2\ndump\n");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<nlohmann::json> dumps = run.Dumps();
  ASSERT_EQ(dumps.size(), 4u) << run.out;
  EXPECT_EQ(dumps[0]["flyTips"].size(), 1u) << dumps[0];
  EXPECT_EQ(dumps[1]["bottom"].size(), 1u) << dumps[1];
  ASSERT_TRUE(dumps[2]["messageBox"].is_object()) << dumps[2];
  // The question names the gold at the time of the export, from the first dump, not what is left
  // after the purchase.
  EXPECT_NE(dumps[2]["messageBox"]["text"].get<std::string>().find(dumps[0]["gold"].get<std::string>()), std::string::npos)
      << dumps[2];
  EXPECT_TRUE(dumps[3]["messageBox"].is_null()) << dumps[3];
  EXPECT_TRUE(dumps[3]["bottom"].empty()) << dumps[3];
  EXPECT_EQ(dumps[3]["level"], 1);
  EXPECT_EQ(dumps[3]["lights"], 1);
}

}  // namespace
}  // namespace app_test
