/*
 * Looks up the title for gameType once at start and fills the button from a copy of the entry. The
 * click handler reads that same copy, and the object is hidden when the lookup finds nothing.
 */
#include "shell/promo/ZozavEridButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/bootstrap/Main.h"
#include "shell/dialogs/ShellUiHost.h"

void ZozavEridButton::Start() {
  const ZozavEridData* entry = Main::Instance().GetZozavEridData(gameType);
  data = entry ? std::optional<ZozavEridData>(*entry) : std::nullopt;
  if (data) {
    if (nameText) nameText->text = data->name;
    if (gameIcon) gameIcon->sprite = ShellUiHost::Get().GetGameIcon(data->iconName);
  }
  if (gameBtn) {
    // Earlier listeners are dropped, so a click runs just the one added here.
    gameBtn->onClick.RemoveAllListeners();
    gameBtn->onClick.AddListener([this] { Main::Instance().OpenGameOnMarket(data ? &*data : nullptr, false); });
  }
  gameObject().SetActive(data.has_value());
}
