/*
 * Waits until the progress is loaded, then turns the store's origin into at most one message box
 * and marks the origin as told. When the progress is the saved one the text is empty, and neither
 * the box nor the mark follows.
 */
#include "ui/main/SaveOriginNotice.h"

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/prefs/PrefsStore.h"
#include "framework/localization/Localization.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "uikit/UIManager.h"

namespace {

std::string LocalTime(std::chrono::system_clock::time_point at) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  localtime_r(&seconds, &local);
  // The format fills 16 characters for a four-digit year, so 32 leaves ample room for the
  // terminator.
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

}  // namespace

std::string SaveOriginNotice::NoticeText(const PrefsOrigin& origin, const std::string& gold, int level) {
  switch (origin.source) {
    case PrefsSource::Saved:
      return {};
    case PrefsSource::Backup:
      return LocalFormat("save_restored_backup", {LocalTime(origin.backupTime), gold, std::to_string(level)});
    case PrefsSource::Defaults:
      return LocalText("save_started_over");
    case PrefsSource::Unreadable:
      return LocalText("save_unreadable");
  }
  // Reached when `source` matches none of the cases above; the empty text means no notice.
  return {};
}

void SaveOriginNotice::Update() {
  if (done) return;
  DataManagerBeamora& data = DataManagerBeamora::Instance();
  // Told with the gold and level the game shows, so only once it has loaded them.
  if (!data.playerDataInit) return;
  // Set before the text is examined, so progress that needs no notice ends the checks too.
  done = true;
  PrefsStore& store = Engine::Get().Prefs();
  const std::string text = NoticeText(store.Origin(), data.playerData->goldCount.ToText(), data.playerData->curLevelId);
  if (text.empty()) return;
  UIManager::Instance().ShowOneBtnBox(text, LocalText("box_ok"), nullptr);
  store.MarkOriginTold();
}
