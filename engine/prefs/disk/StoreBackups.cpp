#include "engine/prefs/disk/StoreBackups.h"

#include <fmt/format.h>

#include <system_error>

#include "engine/core/Log.h"
#include "engine/prefs/disk/StoreFolder.h"

namespace fs = std::filesystem;

namespace PrefsDisk {
namespace {

bool CopyIfGood(const fs::path& backup, const fs::path& to, Failure& failure) {
  Database source = Database::Open(backup, Access::ReadOnly, failure);
  if (!source || !source.PassesQuickCheck(failure) || !source.HasPrefsTable(failure)) return false;
  RemoveDatabaseFiles(to);
  return source.CopyTo(to, failure);
}

}  // namespace

fs::path BackupPath(const fs::path& file, int number) { return WithSuffix(file, ".bak" + std::to_string(number)); }

bool AnyBackup(const fs::path& file) {
  for (int number = 1; number <= backupCount; ++number) {
    if (Exists(BackupPath(file, number))) return true;
  }
  return false;
}

std::optional<int> CopyNewestGoodBackup(const fs::path& file, const fs::path& to, std::string& notes) {
  for (int number = 1; number <= backupCount; ++number) {
    const fs::path backup = BackupPath(file, number);
    if (!Exists(backup)) continue;
    Failure failure;
    if (CopyIfGood(backup, to, failure)) return number;
    RemoveDatabaseFiles(to);
    notes += fmt::format("; {} is no good either ({})", backup.filename().string(), failure.reason);
  }
  return std::nullopt;
}

void MakeBackup(Database& db, const fs::path& file) {
  const fs::path fresh = WithSuffix(file, ".bak-new");
  RemoveDatabaseFiles(fresh);
  Failure failure;
  if (!db.CopyTo(fresh, failure)) {
    RemoveDatabaseFiles(fresh);
    Log::Warning(fmt::format("prefs: could not back up {} ({})", file.string(), failure.reason));
    return;
  }
  std::error_code ec;
  for (int number = backupCount; number > 1 && !ec; --number) {
    const fs::path newer = BackupPath(file, number - 1);
    if (fs::exists(newer, ec)) fs::rename(newer, BackupPath(file, number), ec);
  }
  if (!ec) fs::rename(fresh, BackupPath(file, 1), ec);
  if (ec) Log::Warning(fmt::format("prefs: could not rotate the backups of {} ({})", file.string(), ec.message()));
}

}  // namespace PrefsDisk
