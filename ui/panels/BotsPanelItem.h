#pragma once
#include <cstddef>
#include <optional>

#include "engine/core/Component.h"
#include "game/core/GameEnums.h"

class BotsData;
class BotsMainPanelItem;
class Button;
class Image;
class Text;

/// One row of the bots panel: the bot's icon, name, duration and cool-down, the time left and
/// a use button labelled by the bot's state. The row also drives the bot's indicator on the
/// main screen. The game counts the bot down; the row only shows it.
class BotsPanelItem : public Component {
 public:
  Image* icon = nullptr;
  Text* nameText = nullptr;
  Text* durText = nullptr;
  Text* cdText = nullptr;
  Text* useBtnText = nullptr;
  Button* useBtn = nullptr;
  std::optional<size_t> botsIndex;            ///< the bot shown: its place in the data manager's list
  BotsMainPanelItem* mainBotsItem = nullptr;  ///< the indicator, made once

  /// Wires the use button.
  void Start() override;
  /// Binds the row to bot `index` of the data manager's list: icon, name, durations, the
  /// indicator, then the state.
  void Init(size_t index);
  /// The bot shown, read from the data manager; none before Init.
  BotsData* Bot() const;
  /// Name, durations and state in the current language.
  void UpdateTexts();
  /// Label, time left and indicator by the bot's state; the seconds left are recomputed from
  /// the stored end times.
  void UpdateBtnState();
  /// After a game tick: the time left, and the label and indicator too when the phase ended.
  void ItemTick();
  void UpdateCDText();
  void UpdateUseCdText();
  /// The use button: starts a ready bot; refuses a running or cooling one with a tip.
  void OnUseClick();

 private:
  /// The row's indicator, made by the bots panel of the directory.
  void CreateMainItem();
  /// Label, face, time left and indicator as the bot stands.
  void ShowState(const BotsData& bot);

  BotsState shownState = BotsState::Empty;  ///< the state the label and indicator show
};
