/*
 * On each update, polls the platform's file exchange and passes whatever arrived, a code from the
 * start address or a picked file, to SaveOffer with restartGame alongside.
 */
#include "ui/main/BMIncomingSaves.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/FileExchange.h"
#include "engine/platform/Platform.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/save/SaveLink.h"
#include "ui/panels/SaveOffer.h"

void BMIncomingSaves::Update() {
  FileExchange* files = Engine::Get().Subsystem<Platform>().fileExchange();
  // Nothing is taken from the exchange until the player data exists; the check is simply made
  // again on the next update.
  if (!files || !DataManagerBeamora::HasInstance() || !DataManagerBeamora::Instance().playerData) return;
  if (!startFragmentRead) {
    startFragmentRead = true;
    if (const std::optional<std::string> fragment = files->TakeStartFragment()) {
      Log::Info("a save came with the page's address");
      // A fragment without a code is still offered, as an empty string, not dropped here.
      SaveOffer::OfferCode(SaveLink::CodeOf(*fragment).value_or(""), SaveOffer::Source::Link, restartGame);
    }
  }
  if (const std::optional<std::string> picked = files->TakePicked()) {
    SaveOffer::OfferCode(*picked, SaveOffer::Source::File, restartGame);
  }
}
