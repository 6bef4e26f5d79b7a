#pragma once
#include <array>
#include <vector>

#include "game/core/BigNumber.h"
#include "game/core/GameEnums.h"

class BasePanelV2;
class BMMainPanel;
class BMUIManager;
class BMUpgradeItem;
class BotsData;
class Button;
class DataManagerBeamora;
class GamePlay;
class MissionData;
class PlayerData;
class Prop;
class PropSlot;

/// The simulated player's hands on the game scene's interface. Each action opens the pop-up a
/// player would open, with its button on the main screen (closing the one open before, since a
/// pop-up covers the screen), reads what the pop-up shows and clicks its button through the
/// EventSystem: the panels' own handlers do the checks, the payment, the effects, the mission
/// counts, the sounds and the tips. Each action returns whether it took effect; a refused one
/// leaves only the sound and the tip the player would get. Dragging a prop goes through the
/// prop's own drag handlers.
class GameOperations {
 public:
  /// The upgrade panel's rows, in its order.
  static constexpr std::array<UpgradeType, 4> kUpgradeRows{UpgradeType::BaseIncome, UpgradeType::MoveSpeed,
                                                           UpgradeType::CreateSpeed, UpgradeType::NewLight};

  /// What an upgrade row shows.
  struct UpgradeOffer {
    BigNumber cost;
    bool isMaxLevel = true;  ///< "满级", or the row is not built
  };

  /// What the level panel shows.
  struct LevelMap {
    std::vector<int> unlockable;  ///< ring positions showing a lock, in index order
    BigNumber unlockCost;         ///< the price on those locks
    bool finalOffered = false;    ///< the final purchase is shown and not made yet
    BigNumber finalCost;
  };

  /// Links to the scene's data manager, play field and panel directory; all must outlive the
  /// operations.
  GameOperations(DataManagerBeamora& data, GamePlay& gamePlay, BMUIManager& panels)
      : data(data), gamePlay(gamePlay), panels(panels) {}

  PlayerData& Player() const;
  DataManagerBeamora& Data() const { return data; }
  GamePlay& Field() const { return gamePlay; }

  /// Main screen: the mission and bots alert dots.
  bool MissionDotOn() const;
  bool BotsDotOn() const;

  /// Main screen, the buy button: true when a prop was bought.
  bool BuyNewProp();

  /// Upgrade panel: what the row shows.
  UpgradeOffer LookAtUpgrade(UpgradeType row);
  /// Upgrade panel, the row's buy button: true when the gold paid for a step.
  bool BuyUpgrade(UpgradeType row);

  /// Level panel: the ring and the final area as shown.
  LevelMap LookAtLevels();
  /// Whether the level table has a level after the current one (the ring alone does not say).
  bool HasNextLevel() const;
  /// Level panel, a ring position's button, then the next-level tip's confirm button: true
  /// when the next level started.
  bool UnlockNextLevel(int position);
  /// Level panel, the final button, then the congratulation's button: true when the game got
  /// completed.
  bool FinalPurchase();

  /// Mission panel, the mission's claim button: true when a stage was claimed.
  bool ClaimMission(const MissionData& mission);
  /// Bots panel, the bot's use button: true when the bot started.
  bool StartBot(const BotsData& bot);

  /// Closes the pop-up left open with its close button, as a player does before touching the
  /// board.
  void ClosePanel();

  /// The board's drag gesture: picks `prop` up, carries it over `target` and lets go there;
  /// the drop moves, merges or swaps exactly as a finger's drop does.
  bool DragProp(Prop& prop, PropSlot& target);

 private:
  /// Opens `panel` with the main screen's button `opener`, closing the pop-up open before;
  /// false when the panel or the main screen is not built.
  bool Open(BasePanelV2* panel, Button* BMMainPanel::*opener);
  BMUpgradeItem* UpgradeRow(UpgradeType row);

  DataManagerBeamora& data;
  GamePlay& gamePlay;
  BMUIManager& panels;
  BasePanelV2* openPanel = nullptr;  ///< the pop-up this player opened and has not closed
};
