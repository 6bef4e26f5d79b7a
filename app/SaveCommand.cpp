/*
 * Runs the subcommands that export, import, list and restore saved progress. SaveMain parses the
 * command line into one SaveOptions and passes it to the function of the chosen subcommand, whose
 * result is the exit status. Export and Backups read files without opening the store. Import and
 * Restore first take the folder's lock, then check the new entries completely, and only then call
 * Replace, which opens the store and writes them. Errors go to standard error through Fail.
 */
#include "app/SaveCommand.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "app/GameStart.h"
#include "engine/prefs/PrefsStore.h"
#include "engine/prefs/disk/DataFolderLock.h"
#include "engine/resources/Resources.h"
#include "game/core/save/SaveBackups.h"
#include "game/core/save/SaveCode.h"
#include "game/core/tables/TableLoader.h"

namespace fs = std::filesystem;

namespace {

// Also the status of a wrong command line; a held folder has its own, folderInUseStatus.
constexpr int kRefusedStatus = 2;
constexpr int kWriteFailedStatus = 1;

// Filled by the parser and shared by the subcommands: `file` is optional for export but required
// for import, and `backup` matters to restore alone.
struct SaveOptions {
  std::optional<fs::path> dataDir;
  std::optional<fs::path> file;
  int backup = 0;
};

fs::path Folder(const SaveOptions& options) { return options.dataDir.value_or(PrefsStore::DefaultFolder()); }

int Fail(const std::string& message, int status = kRefusedStatus) {
  std::cerr << "beamora save: " << message << "\n";
  return status;
}

std::string Describe(const SaveCode::Entries& entries) {
  const SaveCode::Summary summary = SaveCode::Summarise(entries);
  return fmt::format("gold {}, level {}", summary.gold, summary.level);
}

// Formats in the machine's time zone, as in "2024-01-05 09:03:07": 19 characters and the
// terminator, well within the buffer.
std::string LocalTime(std::chrono::system_clock::time_point at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&seconds, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

int Export(const SaveOptions& options) {
  const fs::path store = Folder(options) / PrefsStore::fileName;
  std::error_code ec;
  // With an error code, a folder that cannot be examined counts as having no store instead of
  // throwing.
  if (!fs::exists(store, ec)) return Fail("no saved progress in " + Folder(options).string());
  SaveCode::Entries entries;
  std::string problem;
  if (!ReadStoreFile(store, entries, problem)) return Fail("cannot read " + store.string() + ": " + problem);
  const std::string code = SaveCode::Write(entries);
  // Standard output carries the code and nothing else, so it can be piped straight into a file
  // that import reads.
  if (!options.file) {
    std::cout << code << "\n";
    return 0;
  }
  std::ofstream out(*options.file, std::ios::binary | std::ios::trunc);
  out << code << "\n";
  // Closed before the check because buffered text may reach the disk only now; a full disk would
  // otherwise go unnoticed.
  out.close();
  if (!out) return Fail("cannot write " + options.file->string(), kWriteFailedStatus);
  std::cerr << "saved " << Describe(entries) << " to " << options.file->string() << "\n";
  return 0;
}

// The store as the game opens it, so that a damaged one is repaired by the same rules; without
// the tables, every value stands on its own.
std::unique_ptr<PrefsStore> OpenStore(const SaveOptions& options) {
  GameTables tables;
  std::string error;
  // Unreadable tables do not stop the command: the error text is dropped and the store opens with
  // default options.
  const bool tablesRead = LoadGameTables(Resources(Resources::DefaultRoot()), tables, error);
  return PrefsStore::OpenInFolder(Folder(options), tablesRead ? GameStoreOptions(tables) : PrefsOpenOptions{});
}

// Opening the store keeps what it holds as its newest backup before anything is written. Returns
// what to tell about the progress that was there, or none when the store could not save.
std::optional<std::string> Replace(const SaveOptions& options, const SaveCode::Entries& entries) {
  std::error_code ec;
  // Asked before the store is opened, so that the answer describes the folder as the command found
  // it.
  const bool existed = fs::exists(Folder(options) / PrefsStore::fileName, ec);
  std::unique_ptr<PrefsStore> store = OpenStore(options);
  // The store is a local, so it closes on return, while the caller still holds the folder's lock
  // and before it reports success.
  if (!SaveCode::Apply(entries, *store)) return std::nullopt;
  return existed ? "the progress before it is kept as backup 1" : "there was no progress before";
}

int CannotSave(const SaveOptions& options) {
  return Fail("the progress cannot be saved in " + Folder(options).string() + " (the log above says why)",
              kWriteFailedStatus);
}

int FolderInUse(const SaveOptions& options) { return Fail(FolderInUseMessage(Folder(options)), folderInUseStatus); }

int Import(const SaveOptions& options) {
  // Held until the store has closed: a game playing on the folder would write over the import.
  const DataFolderLock folderLock(Folder(options));
  if (folderLock.InUse()) return FolderInUse(options);
  std::ifstream in(*options.file, std::ios::binary);
  if (!in) return Fail("cannot read " + options.file->string());
  std::ostringstream text;
  // An empty file leaves the text empty, and SaveCode::Read then judges it like other input.
  text << in.rdbuf();
  const SaveCode::Reading reading = SaveCode::Read(text.str());
  // The whole code is judged before Replace opens the store, which is why a refused one can
  // promise that nothing was changed.
  if (!reading.ok()) return Fail(options.file->string() + ": " + SaveCode::Describe(reading) + "; nothing was changed");
  const std::optional<std::string> before = Replace(options, reading.entries);
  if (!before) return CannotSave(options);
  std::cout << "imported " << Describe(reading.entries) << " into " << Folder(options).string() << "; " << *before
            << "\n";
  return 0;
}

int Backups(const SaveOptions& options) {
  const std::vector<SaveBackup> backups = ListSaveBackups(Folder(options));
  // Having no backups is a normal answer, with status 0.
  if (backups.empty()) {
    std::cout << "no backups in " << Folder(options).string() << "\n";
    return 0;
  }
  for (const SaveBackup& backup : backups) {
    // A damaged backup stays in the list with its reason, so its number and time remain visible
    // although Restore refuses it.
    const std::string content = backup.readable ? Describe(backup.entries) : "unreadable: " + backup.problem;
    std::cout << fmt::format("{}  {}  {}\n", backup.number, LocalTime(backup.madeAt), content);
  }
  return 0;
}

int Restore(const SaveOptions& options) {
  // Held to the end of the function, so the list, the choice and the replacement all happen under
  // one lock.
  const DataFolderLock folderLock(Folder(options));
  if (folderLock.InUse()) return FolderInUse(options);
  const std::vector<SaveBackup> backups = ListSaveBackups(Folder(options));
  const auto chosen = std::find_if(backups.begin(), backups.end(),
                                   [&](const SaveBackup& backup) { return backup.number == options.backup; });
  // A number that is not in the list, such as 0 or a negative one, ends here before the store is
  // opened.
  if (chosen == backups.end()) return Fail(fmt::format("there is no backup {} in {}", options.backup, Folder(options).string()));
  if (!chosen->readable) return Fail(fmt::format("backup {} cannot be read ({}); nothing was changed", chosen->number, chosen->problem));
  // The chosen entries are already in memory, so the backup that opening the store makes cannot
  // alter them. The number printed below is that of the list read before: after `restore 1`,
  // backup 1 is the progress that was just replaced.
  const std::optional<std::string> before = Replace(options, chosen->entries);
  if (!before) return CannotSave(options);
  std::cout << fmt::format("restored backup {} of {} ({}); {}\n", chosen->number, LocalTime(chosen->madeAt),
                           Describe(chosen->entries), *before);
  return 0;
}

}  // namespace

int SaveMain(int argc, const char* const* argv) {
  CLI::App command{"Saved progress as a text code, and the store's backups.", "beamora save"};
  // Exactly one subcommand must be given; the dispatch at the end relies on it.
  command.require_subcommand(1);
  SaveOptions options;
  command.add_option("--data-dir", options.dataDir, "The folder of the preference store (default: the user's data folder)")
      ->type_name("DIR");
  CLI::App* exportCommand = command.add_subcommand("export", "Write every saved value as one save code (to FILE, else to standard output)");
  exportCommand->add_option("FILE", options.file, "Where to write the code");
  CLI::App* importCommand = command.add_subcommand(
      "import", "Replace the saved progress by the code in FILE (the current one is kept as a backup first); a damaged "
                "or foreign code changes nothing and gives exit status 2, a folder a running game is using 4");
  importCommand->add_option("FILE", options.file, "The file holding the code")->required();
  CLI::App* backupsCommand = command.add_subcommand("backups", "List the store's rotating backups with their time, gold and level");
  CLI::App* restoreCommand = command.add_subcommand("restore", "Make backup N the saved progress (the current one is kept as a backup first); a folder a running game is "
      "using gives exit status 4");
  restoreCommand->add_option("N", options.backup, "The backup's number, as `beamora save backups` lists it")->required();
  // Bound to the same field as the option on the command itself, so the folder may stand on either
  // side of the name: `save --data-dir D export` or `save export --data-dir D`.
  for (CLI::App* sub : {exportCommand, importCommand, backupsCommand, restoreCommand}) {
    sub->add_option("--data-dir", options.dataDir, "The folder of the preference store")->type_name("DIR");
  }
  try {
    command.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // A help request also arrives as a ParseError; exit prints its text and gives 0, which is
    // kept. The library's various error codes all become 2.
    const int status = command.exit(error);
    return status == 0 ? 0 : kRefusedStatus;
  }
  if (exportCommand->parsed()) return Export(options);
  if (importCommand->parsed()) return Import(options);
  if (backupsCommand->parsed()) return Backups(options);
  // With one subcommand required and the other three ruled out, only restore is left.
  return Restore(options);
}
