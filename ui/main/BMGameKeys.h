#pragma once
#include "engine/core/Component.h"

struct KeyEvent;

/// The desktop's keys for the main screen's buttons: B buys a prop, U, T, R, L, H and O open the
/// upgrades, tasks, bots, levels, handbook and settings, Escape closes the panel in front, Ctrl+S
/// saves to a file and "?" lists the keys. A key presses its button as a click does (sound,
/// refusals and all); the main screen's keys act only while no pop-up covers the screen. No key
/// acts while a text field takes the typing.
class BMGameKeys : public Component {
 public:
  void Update() override;

 private:
  void Act(const KeyEvent& key);
  /// Closes what is in front: the message box, the gift-code panel, an overlay of a pop-up, then
  /// the pop-up.
  void CloseTopPanel();
  void ShowKeyList();
};
