#pragma once
#include "engine/core/Component.h"

class BotsData;
class BotsMainPanelItem;
class Button;
class Image;
class Text;

/// One row of the bots panel: the bot's icon, name, duration and cool-down, the time left and
/// a use button labelled by the bot's state. The row also drives the bot's indicator on the
/// main screen and, once per game tick, the bot's countdown (kept on the bot itself), which is
/// what ends a running bot and a cool-down while the game runs.
class BotsPanelItem : public Component {
 public:
  Image* icon = nullptr;
  Text* nameText = nullptr;
  Text* durText = nullptr;
  Text* cdText = nullptr;
  Text* useBtnText = nullptr;
  Button* useBtn = nullptr;
  BotsData* botsData = nullptr;             ///< owned by the data manager's bot list
  BotsMainPanelItem* mainBotsItem = nullptr;  ///< the indicator, made once

  /// Wires the use button.
  void Start() override;
  /// Binds the row to `bd` (a link): icon, name, durations, the indicator, then the state.
  void Init(BotsData& bd);
  /// Name, durations and state in the current language.
  void UpdateTexts();
  /// Label, time left and indicator by the bot's state; the seconds left are recomputed from
  /// the stored end times.
  void UpdateBtnState();
  /// One game tick: shows the seconds left, then counts them down; at 0 the phase ends.
  void ItemTick();
  void UpdateCDText();
  void UpdateUseCdText();
  /// The use button: starts a ready bot; refuses a running or cooling one with a tip.
  void OnUseClick();

 private:
  /// The row's indicator, made by the bots panel of the directory.
  void CreateMainItem();
};
