/*
 * Connects btn, when set, to the group page at start.
 */
#include "shell/promo/JoinQQ.h"

#include "engine/ui/Button.h"
#include "shell/util/CommunityLinks.h"

void JoinQQ::Start() {
  if (btn) btn->onClick.AddListener([] { Util::JionQQ(); });
}
