#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "AppRunner.h"
#include "game/core/save/SaveCode.h"

namespace app_test {
namespace {

// Every file of the data folder with its bytes.
std::map<std::string, std::string> FilesOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] = ReadFile(entry.path());
  }
  return files;
}

// Codes whose checksum is good but whose values the game would not write: the command refuses
// each with status 2, names the key, and neither the store nor its backups change.
TEST(SaveImportRefusalTest, ValuesTheGameWouldNotWriteAreRefusedByTheCommand) {
  AppRunner runner;
  TempFolder data;
  ASSERT_EQ(runner.RunScenario(data.path, "wait 2\nquit\n").status, 0);
  const std::map<std::string, std::string> before = FilesOf(data.path);
  const struct {
    std::string keyList, key;
  } cases[] = {
      {R"([["goldCount","s","10.00"],["levelId","i",2147483647]])", "levelId"},
      {R"([["goldCount","s","999.99 zzzzzz"]])", "goldCount"},
      {R"([["goldCount","s","-5000"]])", "goldCount"},
      {R"([["levelId","i",3]])", "goldCount"},
  };
  for (const auto& c : cases) {
    const fs::path code = runner.folder() / "code.txt";
    std::ofstream(code) << SaveCode::Seal(c.keyList) << "\n";
    const AppResult imported = runner.Run({"save", "import", code.string(), "--data-dir", data.path.string()});
    EXPECT_EQ(imported.status, 2) << c.keyList;
    EXPECT_NE(imported.err.find(c.key), std::string::npos) << imported.err;
    EXPECT_NE(imported.err.find("nothing was changed"), std::string::npos) << imported.err;
  }
  EXPECT_EQ(FilesOf(data.path), before);
}

}  // namespace
}  // namespace app_test
