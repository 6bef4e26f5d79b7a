#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Button;
class GameObject;
class Image;
class Text;
class PlayerData;

/// One position of the level ring: lit once unlocked, showing a lock with the next level's
/// price while a neighbour is open, and a button that asks to unlock the next level.
class LevelPanelItem : public Component {
 public:
  Image* lightImage = nullptr;      ///< lit while the position is open
  GameObject* lockObj = nullptr;    ///< shown while the position can be unlocked
  Text* unlockCostText = nullptr;   ///< on lockObj: the next level's price
  Text* levelNumText = nullptr;     ///< the level the position holds, or the next one while it can be unlocked
  Vector2 numberOpenAt;             ///< where levelNumText sits on an open node (in its dark middle)
  Vector2 numberLockedAt;           ///< and on a node that can be unlocked (above the price)
  Button* levelBtn = nullptr;
  LevelPanelItem* leftItem = nullptr;  ///< the neighbours on the ring, set by the panel
  LevelPanelItem* rightItem = nullptr;
  Image* leftMask = nullptr;  ///< the path segments to the neighbours, set by the panel
  Image* rightMask = nullptr;
  bool isOpen = false;   ///< unlocked; never closes again
  bool canOpen = false;  ///< a neighbour is open
  int levelId = 0;       ///< the level started by unlocking this position (1 for position 0)
  int curIndex = 0;      ///< the position's index in the panel's list

  /// The stored key of the level started by unlocking ring position `index`.
  static std::string SavedLevelKey(int index);

  /// Wires the button as soon as the position first becomes active, so a click in the frame
  /// the panel opens already counts.
  void Awake() override;

  /// Reads the position's saved level; position 0 is always open.
  void UpdateLvel(int index);
  /// Draws the segments from an open position to locked neighbours and hides those between
  /// two open ones; then the position can be opened when a neighbour is open.
  void UpdateMask();
  /// Light and the level's number when open, the current level's number in gold; otherwise
  /// the lock with the next level's number and price when it can be opened.
  void UpdateState();
  /// The shown price's colour against the gold the player has now.
  void UpdateCostColor();
  /// Asks to unlock the next level: the confirmation when the gold covers the price,
  /// otherwise the error sound and a tip.
  void OnLevelBtn();

 private:
  /// The number levelNumText shows: none while the position cannot be reached yet.
  std::string LevelNumber(const PlayerData* player) const;
};
