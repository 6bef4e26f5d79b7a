/*
 * Finds the numbered backups of the preference store in a folder and reads what each one holds.
 * ListSaveBackups picks files by name, sorts them and passes each to ReadStoreFile, which opens a
 * copy in a temporary folder so that the backup itself is not changed. Whether a read worked is
 * judged by what the store logs while it is open.
 */
#include "game/core/save/SaveBackups.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <unistd.h>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace fs = std::filesystem;

namespace {

// The number of a backup's file name (prefs.sqlite.bakN); none for any other file.
std::optional<int> BackupNumber(const std::string& name) {
  const std::string prefix = std::string(PrefsStore::fileName) + ".bak";
  // The whole rest of the name must be a number from 1: "prefs.sqlite.bak3" gives 3, while
  // "prefs.sqlite.bak3-wal" and "prefs.sqlite.bak0" give none.
  if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
  int number = 0;
  const char* end = name.data() + name.size();
  const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, number);
  if (error != std::errc() || stop != end || number < 1) return std::nullopt;
  return number;
}

// A temporary folder that is removed with everything in it when this goes.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "beamora-backup-XXXXXX").string();
    // mkdtemp fills in the X's in place and creates the folder. On failure the path stays empty,
    // which callers must check.
    if (!ec && mkdtemp(pattern.data())) path = pattern;
  }
  // A second owner would remove the folder while the first still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
  }
  fs::path path;
};

void Read(SaveBackup& backup) {
  backup.readable = ReadStoreFile(backup.file, backup.entries, backup.problem);
}

std::chrono::system_clock::time_point WrittenAt(const fs::path& file) {
  std::error_code ec;
  const fs::file_time_type written = fs::last_write_time(file, ec);
  // A file whose time cannot be read gets the clock's epoch.
  if (ec) return {};
  return std::chrono::time_point_cast<std::chrono::system_clock::duration>(std::chrono::file_clock::to_sys(written));
}

}  // namespace

bool ReadStoreFile(const fs::path& file, SaveCode::Entries& entries, std::string& problem) {
  entries.clear();
  ScratchFolder scratch;
  if (scratch.path.empty()) {
    problem = "no temporary folder to read it in";
    return false;
  }
  std::error_code ec;
  // The copy takes the store's own file name, since the store is opened by folder.
  fs::copy_file(file, scratch.path / PrefsStore::fileName, ec);
  // Changes not yet folded into the file sit in its -wal beside it.
  const fs::path wal = file.string() + "-wal";
  // The log is renamed along with its file, because SQLite pairs them by name. A missing log is no
  // error.
  if (!ec && fs::exists(wal, ec)) fs::copy_file(wal, scratch.path / (std::string(PrefsStore::fileName) + "-wal"), ec);
  if (ec) {
    problem = ec.message();
    return false;
  }
  // A damaged copy is replaced by defaults, which must not pass for its content: what the store
  // logs against it tells.
  problem.clear();
  // Keeps the first warning or error, usually nearest the cause. The sink refers to this call's
  // problem text, so the previous one must be restored before returning.
  const Log::Sink previous = Log::SetSink([&problem](Log::Level level, std::string_view line) {
    if (level >= Log::Level::Warning && problem.empty()) problem = std::string(line);
  });
  {
    // The inner block closes the store while the sink still listens and before the scratch folder
    // is removed.
    std::unique_ptr<PrefsStore> store = PrefsStore::OpenInFolder(scratch.path);
    entries = SaveCode::EntriesOf(*store);
  }
  Log::SetSink(previous);
  if (problem.empty()) return true;
  entries.clear();
  return false;
}

std::vector<SaveBackup> ListSaveBackups(const fs::path& folder) {
  std::vector<SaveBackup> backups;
  std::error_code ec;
  // A folder that cannot be opened gives an empty list.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    const std::optional<int> number = BackupNumber(entry.path().filename().string());
    if (!number || !entry.is_regular_file(ec)) continue;
    SaveBackup backup;
    backup.number = *number;
    backup.file = entry.path();
    backup.madeAt = WrittenAt(entry.path());
    backups.push_back(std::move(backup));
  }
  // Folder order is unspecified. Sorting by number puts 10 after 9, which sorting by name would
  // not.
  std::sort(backups.begin(), backups.end(), [](const SaveBackup& a, const SaveBackup& b) { return a.number < b.number; });
  // Unreadable backups stay in the list, marked as such and with their problem text.
  for (SaveBackup& backup : backups) Read(backup);
  return backups;
}
