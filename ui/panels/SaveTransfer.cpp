/*
 * Moves a save code between the store and the device clipboard. Export brings the store up to
 * date, turns it into a code and copies that. Import checks the pasted text, asks the player with
 * the gold and level found in it, and applies the entries once that is confirmed. Blank or faulty
 * text and a failed copy end in Refuse, a tip with the error sound.
 */
#include "ui/panels/SaveTransfer.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Platform.h"
#include "framework/localization/Localization.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/save/SaveCode.h"
#include "game/core/save/SaveLimits.h"
#include "uikit/UIManager.h"
#include "ui/main/BMPanelCommon.h"

namespace {

constexpr float kTipSeconds = 2;

std::string Text(const std::string& key) { return Localization::Instance().GetString(key); }

void Refuse(const std::string& key) {
  UIManager::Instance().ShowFlyTip(Text(key), kTipSeconds);
  BMPanel::PlaySound(SoundType::Error);
}

const char* RefusalKey(SaveCode::Fault fault) {
  switch (fault) {
    case SaveCode::Fault::None:
    case SaveCode::Fault::NotACode:
    case SaveCode::Fault::NoTables:
      return "save_code_not_code";
    case SaveCode::Fault::Truncated:
      return "save_code_truncated";
    case SaveCode::Fault::Checksum:
      return "save_code_damaged";
    case SaveCode::Fault::FutureVersion:
      return "save_code_newer";
    case SaveCode::Fault::UnknownKey:
      return "save_code_unknown_key";
    case SaveCode::Fault::BadValue:
      return "save_code_bad_value";
  }
  // Reached for a value outside the enum; with each fault listed above and no default, a compiler
  // can warn about a new one.
  return "save_code_not_code";
}

Clipboard& DeviceClipboard() { return Engine::Get().Subsystem<Platform>().clipboard(); }

// A code is checked against the tables the game plays with.
SaveCode::Reading ReadCode(const std::string& code) {
  // A missing data manager means no tables, so the code is read without their limits.
  if (!DataManagerBeamora::HasInstance()) return SaveCode::Read(code);
  const DataManagerBeamora& data = DataManagerBeamora::Instance();
  return SaveCode::Read(code, SaveLimits{data.levelDB, data.propDB, data.botsDB, data.missionDB});
}

}  // namespace

namespace SaveTransfer {

void ExportToClipboard() {
  // What the game holds in memory (gold of this second, the board) goes into the store first.
  if (DataManagerBeamora::HasInstance()) DataManagerBeamora::Instance().SaveProgress();
  if (!DeviceClipboard().SetText(SaveCode::Write(Engine::Get().Prefs()))) {
    Refuse("save_export_failed");
    return;
  }
  UIManager::Instance().ShowFlyTip(Text("save_exported"), kTipSeconds);
}

void ImportFromClipboard(std::function<void()> restartGame) {
  const std::string pasted = DeviceClipboard().GetText();
  // Spaces, tabs and line breaks alone count as empty too: find_first_not_of finds no other
  // character and returns npos.
  if (pasted.find_first_not_of(" \t\r\n") == std::string::npos) {
    Refuse("save_code_empty");
    return;
  }
  SaveCode::Reading reading = ReadCode(pasted);
  if (!reading.ok()) {
    Log::Warning("save code refused: " + SaveCode::Describe(reading));
    Refuse(RefusalKey(reading.fault));
    return;
  }
  // The question needs the gold and level, so they are read before the entries move into the
  // callback.
  const SaveCode::Summary found = SaveCode::Summarise(reading.entries);
  const std::string question =
      Localization::Instance().GetFormatString("save_import_confirm", {found.gold, std::to_string(found.level)});
  auto confirmed = [entries = std::move(reading.entries), restart = std::move(restartGame)] {
    // A store that cannot save keeps the progress in memory and the game says so in a tip.
    if (SaveCode::Apply(entries, Engine::Get().Prefs())) Log::Info("save code imported");
    else Log::Warning("save code imported, but it cannot be saved yet");
    // The restart follows a failed save as well, because the new progress is then held in memory.
    if (restart) restart();
  };
  UIManager::Instance().ShowTwoBtnBox(question, Text("save_import_ok"), Text("save_import_cancel"), confirmed, nullptr);
}

}  // namespace SaveTransfer
