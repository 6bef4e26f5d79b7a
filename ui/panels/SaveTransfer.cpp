#include "ui/panels/SaveTransfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/FileExchange.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/UtilTime.h"
#include "framework/localization/Localization.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/UConst.h"
#include "game/core/save/SaveCode.h"
#include "game/core/save/SaveLink.h"
#include "shell/settings/BuildSettings.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/panels/SaveOffer.h"
#include "uikit/UIManager.h"

namespace fs = std::filesystem;

namespace {

Clipboard& DeviceClipboard() { return Engine::Get().Subsystem<Platform>().clipboard(); }

// "beamora-2025-03-01-140512.txt", in local time; a second save in the same second gets "-2".
fs::path NewFileName(const fs::path& folder) {
  const std::time_t seconds = static_cast<std::time_t>(Util::NowMesc() / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  std::error_code ec;
  fs::path file = folder / fmt::format("beamora-{}.txt", stamp);
  for (int n = 2; fs::exists(file, ec); ++n) file = folder / fmt::format("beamora-{}-{}.txt", stamp, n);
  return file;
}

bool WriteCode(const fs::path& file, const std::string& code) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << code << "\n";
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

namespace SaveTransfer {

std::string CurrentCode() {
  if (DataManagerBeamora::HasInstance()) DataManagerBeamora::Instance().SaveProgress();
  PrefsStore& store = Engine::Get().Prefs();
  store.SetString(std::string(UConst::Key_ExportTime), std::to_string(Util::NowMesc()));
  return SaveCode::Write(store);
}

void ExportToClipboard() {
  if (!DeviceClipboard().SetText(CurrentCode())) {
    BMPanel::Refuse("save_export_failed");
    return;
  }
  UIManager::Instance().ShowFlyTip(LocalText("save_exported"), BMPanel::kTipSeconds);
}

void ImportFromClipboard(std::function<void()> restartGame) {
  SaveOffer::OfferCode(DeviceClipboard().GetText(), SaveOffer::Source::Clipboard, std::move(restartGame));
}

fs::path ExportsFolder() {
  const fs::path& data = Engine::Get().Subsystem<Platform>().persistentDataPath;
  return data.empty() ? fs::path() : data / "exports";
}

void ExportToFile() {
  if (FileExchange* files = Engine::Get().Subsystem<Platform>().fileExchange()) {
    // The browser keeps no folder of its own: the file goes to the player's downloads.
    const std::string name = NewFileName({}).filename().string();
    if (!files->Download(name, CurrentCode() + "\n")) {
      BMPanel::Refuse("saves_file_failed");
      return;
    }
    UIManager::Instance().ShowFlyTip(LocalFormat("saves_downloaded", {name}), BMPanel::kTipSeconds);
    return;
  }
  const fs::path folder = ExportsFolder();
  std::error_code ec;
  if (folder.empty() || !(fs::create_directories(folder, ec), fs::is_directory(folder, ec))) {
    Log::Warning("save file: no exports folder (" + folder.string() + ")");
    BMPanel::Refuse("saves_file_failed");
    return;
  }
  const fs::path file = NewFileName(folder);
  if (!WriteCode(file, CurrentCode())) {
    Log::Warning("save file: cannot write " + file.string());
    BMPanel::Refuse("saves_file_failed");
    return;
  }
  Log::Info("save file written: " + file.string());
  UIManager::Instance().ShowTwoBtnBox(LocalFormat("saves_file_saved", {file.string()}), LocalText("saves_open_folder"),
                                      LocalText("box_ok"),
                                      [folder] { Engine::Get().Subsystem<Platform>().OpenURL(FileUrl(folder)); }, nullptr);
}

std::vector<fs::path> SaveFiles() {
  struct Found {
    fs::path file;
    fs::file_time_type written;
  };
  std::vector<Found> found;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(ExportsFolder(), ec)) {
    if (entry.is_regular_file(ec)) found.push_back({entry.path(), entry.last_write_time(ec)});
  }
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.written != b.written ? a.written > b.written : a.file.filename() > b.file.filename();
  });
  std::vector<fs::path> files;
  for (const Found& file : found) files.push_back(file.file);
  return files;
}

bool PickFile() {
  FileExchange* files = Engine::Get().Subsystem<Platform>().fileExchange();
  if (files) files->Pick(SaveCode::maxBytes);
  return files != nullptr;
}

void LoadFromFile(const fs::path& file, std::function<void()> restartGame) {
  std::ifstream in(file, std::ios::binary);
  std::string code(SaveCode::maxBytes + 1, '\0');
  in.read(code.data(), static_cast<std::streamsize>(code.size()));
  code.resize(static_cast<size_t>(in.gcount()));
  if (!in.eof() && !in) {
    Log::Warning("save file: cannot read " + file.string());
    BMPanel::Refuse("saves_file_not_code");
    return;
  }
  SaveOffer::OfferCode(code, SaveOffer::Source::File, std::move(restartGame));
}

std::string PhoneLink() { return SaveLink::ForPhone(CurrentCode(), BuildSettings::Current().webGameUrl); }

std::string FileUrl(const fs::path& path) {
  std::string url = "file://";
  for (unsigned char c : fs::absolute(path).string()) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                       c == '.' || c == '_' || c == '~' || c == '/';
    url += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return url;
}

}  // namespace SaveTransfer
