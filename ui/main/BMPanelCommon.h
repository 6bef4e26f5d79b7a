#pragma once
#include <string>

#include "engine/core/Math.h"
#include "game/core/GameEnums.h"

class BasePanelV2;
struct BigNumber;
class PlayerData;

/// What the game's panels share: their sounds, the colour of a price against the gold, and
/// the player's progress they read.
namespace BMPanel {

/// A price the player can pay is white, one they cannot is red.
constexpr Color kAffordable{1, 1, 1, 1};
constexpr Color kTooDear{1, 0.4f, 0.4f, 1};  // light enough to read on the dark price pills

/// Seconds every refusal and notice of the panels stays on screen.
constexpr float kTipSeconds = 2;

/// Plays the clip named after `type`, once, at full volume.
void PlaySound(SoundType type);
/// kAffordable when `price` ≤ `gold`, kTooDear otherwise.
Color PriceColor(const BigNumber& price, const BigNumber& gold);
/// The error sound and a fly tip with the text under `tipKey` in the current language: how the
/// panels refuse an action.
void Refuse(const std::string& tipKey);
/// The player's progress, or none (with an error line) before the game data is built.
PlayerData* Player();
/// The panel's close button and background each play the click sound and hide the panel.
void WireCloseButtons(BasePanelV2& panel);

}  // namespace BMPanel
