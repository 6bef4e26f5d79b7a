#pragma once
#include <string>

#include "engine/core/Component.h"

struct PrefsOrigin;

/// Tells the player, once the game has loaded its progress, when that progress did not come
/// from the store as it was saved: restored from a backup (with the backup's time, gold and
/// level), started over, or not readable now. A message box, once per store.
class SaveOriginNotice : public Component {
 public:
  void Update() override;

  /// The text of the notice for `origin` and the progress the game shows; empty when the
  /// progress is the saved one.
  static std::string NoticeText(const PrefsOrigin& origin, const std::string& gold, int level);

 private:
  bool done = false;
};
