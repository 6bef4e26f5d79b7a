#pragma once
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "framework/Singleton.h"
#include "game/board/FlyTextPlaces.h"
#include "game/core/GameEnums.h"

struct BigNumber;
class GamePlayLight;
class LightFlyText;
class LightSource;
class Prop;
class PropSlot;
struct LevelDBData;

/// What a press of the buy-new-prop button came to.
enum class NewPropPurchase { Bought, TrayFull, NotEnoughGold, NoPlayerData };

/// The live contents of the board: light sources, beams in flight, the 25 board and 18 tray
/// slots, the props of each row and the pool of floating numbers. It builds the field at
/// start-up, places bought props, writes the rows as slot strings and clears the field for
/// the next level. Its lists only link to scene objects; the scene owns them.
class GamePlay : public Singleton<GamePlay> {
 public:
  // Templates and parents, set by the scene.
  Template topPropSlotPrefab;
  Template bottomPropSlotPrefab;
  Template propPrefab;
  Template lightPrefab;  ///< the light-source template
  Template flyTextPrefab;
  Transform* topPropSlotRoot = nullptr;
  Transform* bottomPropSlotRoot = nullptr;
  Transform* propRoot = nullptr;
  Transform* lightRoot = nullptr;
  Transform* flyTextRoot = nullptr;

  std::vector<PropSlot*> topPropSlotList;     ///< the 25 board slots, by index
  std::vector<PropSlot*> bottomPropSlotList;  ///< the 18 tray slots, by index
  std::vector<Prop*> topPropList;             ///< props on the board, in order of arrival
  std::vector<Prop*> bottomPropList;          ///< props in the tray, in order of arrival
  std::vector<LightSource*> sourceList;       ///< in the order they were added
  std::vector<GamePlayLight*> lightList;      ///< beams in flight, in no particular order
  std::vector<int> scattePropIdList;          ///< ids of every split-prop row
  const LevelDBData* curLevelDBData = nullptr;  ///< link to the current level's row
  std::deque<LightFlyText*> flyTextList;        ///< idle floating numbers
  Vector3 flyTextAniSize{1.2f, 1.2f, 1.2f};     ///< scale a floating number pops to as it shows or takes in a value

  /// Most split props a purchase may leave on the board.
  static constexpr int kMaxScatteProps = 5;

  void InitGamePlay();
  void InitLightSource();
  void AddLightSource(int lightIndex);
  void InitPropSlot();
  void InitCurLevelDBData();

  /// True when the tray has a free slot and the level can produce a prop: its list names a
  /// prop with a row that is not a split prop, or a split prop while fewer than five are out.
  bool CanAddNewBaseProp() const;
  /// Places a new level-1 prop drawn from the level's list in the first free tray slot and
  /// returns it; none (with a log line) when CanAddNewBaseProp() is false.
  Prop* AddNewBaseProp();
  /// Buys a new prop as one player step: room in the tray is checked before the price; then the
  /// price is paid and raised (PlayerData::BuyNewProp), the prop placed and the step stored.
  NewPropPurchase BuyNewBaseProp();
  /// Stores a step of the board: the gold, both rows as they are now and the missions' progress,
  /// in the commit at the end of this frame.
  void SaveProgress() const;
  PropSlot* GetBottomEmptyPropSlot() const;
  int GetScattePropCount() const;
  void AddScatteId(int id);

  std::string GetTopSlotSaveStr() const;
  std::string GetBottomSlotSaveStr() const;
  /// The slot string of a row into `text`, whose storage is kept.
  void WriteSlotSaveStr(PropSlotType row, std::string& text) const;

  /// Shows `value`, paid by a beam leaving the board at `pos`, as a floating number at that
  /// exit: in the number already there while it is young, else in one from the pool (or made).
  void ShowFlyText(Vector3 pos, const BigNumber& value);
  /// A number whose life ended goes back to the pool.
  void FlyTextFinished(LightFlyText& flyText);
  /// The places of the floating numbers, laid out at the first number.
  const FlyTextPlaces& FlyTextPlaceList() const { return flyTextPlaces; }
  void ShowCanMergeTipEffect(bool show, const Prop& prop);

  void AddLight(GamePlayLight& gpl);
  /// Does nothing for a beam that is not in the list.
  void RemoveLight(GamePlayLight& gpl);

  void NextLevelResetGamePlay();
  void ClearLightSource();
  void ClearLight();
  void ClearPropBottom();
  void ClearPropTop();
  void ShowAllSlotBg();

  /// The prop list of a row.
  std::vector<Prop*>& PropList(PropSlotType row);
  /// Takes a prop out of the list of row `from` and appends it to the list of row `to`.
  void ChangePropRow(Prop& prop, PropSlotType from, PropSlotType to);
  /// Takes a prop out of the list of row `row`.
  void RemoveProp(Prop& prop, PropSlotType row);
  /// Takes a prop out of both lists (it is being destroyed).
  void ForgetProp(Prop& prop);
  /// The prop with that serial in either row; none when it is gone.
  Prop* FindProp(uint64_t serial) const;
  uint64_t NextPropSerial() { return ++lastPropSerial; }

 private:
  bool IsScatteId(int id) const;
  bool CanDraw(int id) const;
  int DrawPropId();
  PropSlot* CreateSlot(const Template& tpl, Transform* root, int index, Vector3 position, PropSlotType row);
  void ReportUnusedSavedSlots() const;
  void ClearProps(std::vector<Prop*>& list);
  LightFlyText* TakeFlyText();
  void LayOutFlyTexts(bool still);

  uint64_t lastPropSerial = 0;
  FlyTextPlaces flyTextPlaces;
  bool flyTextsStill = false;               // the places were laid out for numbers that keep still
  std::vector<LightFlyText*> exitFlyTexts;  // the number shown at each exit, if any (links)
};
