/*
 * Builds the slots and light sources at positions LightBoard must have computed beforehand, then
 * keeps lists of what stands on the field. A purchase runs from the room check through payment, a
 * random draw and placement in a tray slot to the save, which turns both prop lists into text.
 * Beams enter and leave through AddLight and RemoveLight, and a paid beam's value comes back
 * through ShowFlyText, which keeps one number per board exit and recycles finished ones. A prop is
 * recorded both in a row list and in its slot, so a change to one usually needs the matching
 * change to the other.
 */
#include "game/board/GamePlay.h"

#include <algorithm>
#include <fmt/format.h>
#include <iterator>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/FontSystem.h"
#include "framework/Util.h"
#include "game/board/GamePlayLight.h"
#include "game/board/LightBoard.h"
#include "game/board/LightFlyText.h"
#include "game/board/LightSource.h"
#include "game/board/Prop.h"
#include "game/board/PropFeedback.h"
#include "game/board/PropSlot.h"
#include "game/board/SlotFlash.h"
#include "game/core/BeamoraTool.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/save/SaveHistory.h"
#include "game/core/PlayerData.h"
#include "uikit/UIManager.h"

namespace {

PlayerData* Player() { return DataManagerBeamora::Instance().playerData.get(); }

constexpr size_t kNotListed = GamePlayLight::kNotListed;

}  // namespace

void GamePlay::InitGamePlay() {
  InitLightSource();
  InitPropSlot();
  InitCurLevelDBData();
}

void GamePlay::InitLightSource() {
  const PlayerData* player = Player();
  if (!player) {
    Log::Warning("light sources need the player's data; none placed");
    return;
  }
  // Light sources are numbered from 1, so a count of 3 adds sources 1, 2 and 3.
  for (int i = 1; i <= player->level_lightCount; ++i) AddLightSource(i);
}

void GamePlay::AddLightSource(int lightIndex) {
  const auto& positions = LightBoard::Instance().lightSourcePosList;
  const int posIndex = BeamoraTool::GetLightSourcePosIndex(lightIndex);
  // An empty position list, as before the board is laid out, refuses even index 0.
  if (posIndex >= static_cast<int>(positions.size())) {
    Log::Warning("the board has no light-source positions yet; light source not placed");
    return;
  }
  LightSource* source = Util::CreateItem<LightSource>(lightPrefab, lightRoot);
  if (!source) {
    Log::Error("the light-source template has no LightSource");
    return;
  }
  source->transform().SetPosition(positions[static_cast<size_t>(posIndex)]);
  sourceList.push_back(source);
}

// Builds one slot for either row, or returns null when the template lacks a PropSlot; the caller
// then leaves it out of the row's list. A tray slot is also told its size, which comes from
// LightBoard.
PropSlot* GamePlay::CreateSlot(const Template& tpl, Transform* root, int index, Vector3 position, PropSlotType row) {
  PropSlot* slot = Util::CreateItem<PropSlot>(tpl, root);
  if (!slot) {
    Log::Error(fmt::format("the {} slot template has no PropSlot", ToName(row)));
    return nullptr;
  }
  slot->transform().SetPosition(position);
  slot->transform().SetLocalScale(Vector3::One());
  if (row == PropSlotType::Top) {
    slot->InitSlot(index, PropSlotType::Top);
  } else {
    slot->InitSlot(index, LightBoard::Instance().bottomPropSlotSize, PropSlotType::Bottom);
  }
  slot->gameObject().SetName(fmt::format("{} : {}", ToName(row), index));
  return slot;
}

void GamePlay::InitPropSlot() {
  const LightBoard& board = LightBoard::Instance();
  for (size_t i = 0; i < board.topSlotPosList.size(); ++i) {
    PropSlot* slot = CreateSlot(topPropSlotPrefab, topPropSlotRoot, static_cast<int>(i), board.topSlotPosList[i],
                                PropSlotType::Top);
    if (slot) topPropSlotList.push_back(slot);
  }
  for (size_t i = 0; i < board.bottomSlotPosList.size(); ++i) {
    PropSlot* slot = CreateSlot(bottomPropSlotPrefab, bottomPropSlotRoot, static_cast<int>(i),
                                board.bottomSlotPosList[i], PropSlotType::Bottom);
    if (slot) bottomPropSlotList.push_back(slot);
  }
  // Has to follow both loops, because it takes the row lengths from the finished slot lists.
  ReportUnusedSavedSlots();
}

// Saved entries for slots the board does not have are never looked up; say so once each.
void GamePlay::ReportUnusedSavedSlots() const {
  const PlayerData* player = Player();
  if (!player) return;
  auto report = [](const std::map<int, SlotInfo>& saved, size_t slotCount, PropSlotType row) {
    for (const auto& [index, info] : saved) {
      // With 18 tray slots, saved indices 0 to 17 pass, while 18 or a negative index is reported.
      if (index >= 0 && static_cast<size_t>(index) < slotCount) continue;
      Log::Warning(fmt::format("saved {} slot {} (prop {}, level {}) is outside the row; skipped", ToName(row),
                               index, info.propId, info.propLevel));
    }
  };
  report(player->topSlotInfoDic, topPropSlotList.size(), PropSlotType::Top);
  report(player->bottomSlotInfoDic, bottomPropSlotList.size(), PropSlotType::Bottom);
}

// Caches a link to the row, so it must be called again whenever curLevelId changes. While the link
// is null, CanAddNewBaseProp refuses.
void GamePlay::InitCurLevelDBData() {
  const PlayerData* player = Player();
  curLevelDBData = player ? DataManagerBeamora::Instance().GetLevelDBData(player->curLevelId) : nullptr;
  if (!curLevelDBData) Log::Warning("the current level has no row; purchases are refused");
}

bool GamePlay::IsScatteId(int id) const {
  return std::find(scattePropIdList.begin(), scattePropIdList.end(), id) != scattePropIdList.end();
}

// Judges one id against the field as it is now. With four split props out a fifth may still be
// drawn; with five, split ids are refused until one leaves, while other ids stay available.
bool GamePlay::CanDraw(int id) const {
  if (!DataManagerBeamora::Instance().GetPropDBData(id)) return false;
  return !IsScatteId(id) || GetScattePropCount() < kMaxScatteProps;
}

// One drawable id is enough. An empty id list counts as none, because any_of over nothing is
// false. Nothing is drawn or changed here apart from the log line.
bool GamePlay::CanAddNewBaseProp() const {
  if (bottomPropList.size() >= bottomPropSlotList.size()) return false;
  if (!curLevelDBData) return false;
  const auto& ids = curLevelDBData->proparray;
  if (std::any_of(ids.begin(), ids.end(), [this](int id) { return CanDraw(id); })) return true;
  Log::Warning(fmt::format("level {} can produce no prop now: every id of its list is a split prop at the "
                           "limit or has no row",
                           curLevelDBData->id));
  return false;
}

// Draws until the draw may be placed: a split prop only while fewer than five are out.
// CanAddNewBaseProp has made sure that some id of the list can be drawn.
int GamePlay::DrawPropId() {
  const auto& ids = curLevelDBData->proparray;
  Random& rng = Engine::Get().Rng();
  // Ends only when a drawable id comes up, so without the earlier check it could spin forever. An
  // id listed twice fills two places of the draw: in a list of 7, 7 and 9, id 7 holds two places
  // out of three.
  while (true) {
    const int id = ids[static_cast<size_t>(rng.Range(0, static_cast<int>(ids.size())))];
    if (CanDraw(id)) return id;
    if (DataManagerBeamora::Instance().GetPropDBData(id)) {
      Log::Error("分散道具超过上限了 5");
    } else {
      Log::Warning(fmt::format("level {} lists prop {}, which has no row; drawn again", curLevelDBData->id, id));
    }
  }
}

Prop* GamePlay::AddNewBaseProp() {
  PropSlot* slot = GetBottomEmptyPropSlot();
  // Has to come before DrawPropId, which reads curLevelDBData without testing it for null.
  if (!slot || !CanAddNewBaseProp()) {
    Log::Warning("no new prop: the tray is full or the level can produce none");
    return nullptr;
  }
  const int propId = DrawPropId();
  Prop* prop = Util::CreateItem<Prop>(propPrefab, propRoot);
  if (!prop) {
    Log::Error("the prop template has no Prop");
    return nullptr;
  }
  // The prop is given nine tenths of the slot's size, so a slot 1.0 wide gets a prop 0.9 wide.
  prop->Init(LightBoard::Instance().bottomPropSlotSize * 0.9f, propId, 1);
  slot->AddProp(*prop);
  prop->transform().SetPosition(slot->transform().position());
  // From here on the prop uses up tray room, counts towards the split limit and appears in the
  // tray's slot string.
  bottomPropList.push_back(prop);
  if (prop->feedback) prop->feedback->GrowIn();
  slot->Flash(SlotFlash::kArrivalColor);
  DataManagerBeamora::Instance().AddMissionValue(MissionType::NewPropCount, 1);
  return prop;
}

// Every refusal returns before the prop is placed or the step stored. TrayFull also covers a level
// without a row and a level whose ids cannot be drawn now, since all three come from the same
// check.
NewPropPurchase GamePlay::BuyNewBaseProp() {
  if (!CanAddNewBaseProp()) return NewPropPurchase::TrayFull;
  PlayerData* player = DataManagerBeamora::Instance().playerData.get();
  if (!player) return NewPropPurchase::NoPlayerData;
  if (!player->BuyNewProp()) return NewPropPurchase::NotEnoughGold;
  AddNewBaseProp();
  // Saved after the placing, so that the tray string already contains the new prop.
  SaveProgress();
  SaveHistory::MarkStep(SaveStep::BoughtProp);
  return NewPropPurchase::Bought;
}

void GamePlay::SaveProgress() const {
  DataManagerBeamora::Instance().SaveProgress(GetTopSlotSaveStr(), GetBottomSlotSaveStr());
}

PropSlot* GamePlay::GetBottomEmptyPropSlot() const {
  for (PropSlot* slot : bottomPropSlotList) {
    if (slot->IsEmpty()) return slot;
  }
  return nullptr;
}

// Counts by id over both rows, so a split prop is counted only if its id was registered through
// AddScatteId.
int GamePlay::GetScattePropCount() const {
  int count = 0;
  for (const auto* list : {&topPropList, &bottomPropList}) {
    for (const Prop* prop : *list) count += IsScatteId(prop->propId) ? 1 : 0;
  }
  return count;
}

void GamePlay::AddScatteId(int id) { scattePropIdList.push_back(id); }

// Writes slot index, prop id and level for each prop, closed by a bar: a level 2 prop with id 3 in
// slot 4 becomes "4,3,2|". Entries follow the list's order rather than the slots', and an empty
// row gives an empty string.
void GamePlay::WriteSlotSaveStr(PropSlotType row, std::string& text) const {
  text.clear();
  for (const Prop* prop : row == PropSlotType::Top ? topPropList : bottomPropList) {
    // A prop that sits in no slot has no index to write and is left out.
    if (!prop->curPropSlot) continue;
    fmt::format_to(std::back_inserter(text), "{},{},{}|", prop->curPropSlot->slotIndex, prop->propId, prop->level);
  }
}

std::string GamePlay::GetTopSlotSaveStr() const {
  std::string text;
  WriteSlotSaveStr(PropSlotType::Top, text);
  return text;
}

std::string GamePlay::GetBottomSlotSaveStr() const {
  std::string text;
  WriteSlotSaveStr(PropSlotType::Bottom, text);
  return text;
}

// Takes the number that has been idle longest and builds a new one only when none is idle.
LightFlyText* GamePlay::TakeFlyText() {
  if (!flyTextList.empty()) {
    LightFlyText* idle = flyTextList.front();
    flyTextList.pop_front();
    return idle;
  }
  return Util::CreateItem<LightFlyText>(flyTextPrefab, flyTextRoot);
}

void GamePlay::LayOutFlyTexts(bool still) {
  // Numbers on show belong to the old exits, so they return to the pool before the places change.
  // FlyTextFinished nulls entries of this vector but never resizes it, so the loop stays valid.
  for (LightFlyText* shown : exitFlyTexts) {
    if (shown) FlyTextFinished(*shown);
  }
  const float lineHeight = Engine::Get().Subsystem<FontSystem>().Metrics().LineHeight(1);
  flyTextPlaces.Layout(LightBoard::Instance(), flyTextAniSize.y, lineHeight, still);
  flyTextsStill = still;
  exitFlyTexts.assign(static_cast<size_t>(flyTextPlaces.size()), nullptr);
}

void GamePlay::ShowFlyText(Vector3 pos, const BigNumber& value) {
  const bool still = UIManager::HasInstance() && UIManager::Instance().reducedMotion;
  // The layout is made on first use and again when the reduced-motion setting differs from the one
  // it was made for.
  if (flyTextPlaces.empty() || still != flyTextsStill) LayOutFlyTexts(still);
  const int exit = flyTextPlaces.ExitAt(pos);
  if (exit < 0) return;
  // A reference into the list, so the assignment further down also records the new number for this
  // exit.
  LightFlyText*& shown = exitFlyTexts[static_cast<size_t>(exit)];
  if (shown) {
    shown->Take(value);
    return;
  }
  shown = TakeFlyText();
  if (!shown) {
    Log::Error("the floating-number template has no LightFlyText");
    return;
  }
  shown->gameObject().SetActive(true);
  shown->Begin(exit, flyTextPlaces[exit], value, flyTextAniSize.y, still);
}

void GamePlay::FlyTextFinished(LightFlyText& flyText) {
  // The entry is cleared only if it still points to this number, so an outdated exit index cannot
  // wipe out another one.
  if (flyText.boardExit >= 0 && static_cast<size_t>(flyText.boardExit) < exitFlyTexts.size() &&
      exitFlyTexts[static_cast<size_t>(flyText.boardExit)] == &flyText) {
    exitFlyTexts[static_cast<size_t>(flyText.boardExit)] = nullptr;
  }
  flyText.boardExit = -1;
  // The number may have been returned in the middle of its pop, so its scale is reset for the next
  // use.
  flyText.transform().SetLocalScale(Vector3::One());
  flyText.gameObject().SetActive(false);
  flyTextList.push_back(&flyText);
}

// Hiding selects props by the same CanMerge test as showing, so it reaches the same ones only
// while that test still gives the same answers.
void GamePlay::ShowCanMergeTipEffect(bool show, const Prop& prop) {
  for (const auto* list : {&topPropList, &bottomPropList}) {
    for (Prop* p : *list) {
      if (p->CanMerge(prop)) p->ShowCanMergeTipEffect(show);
    }
  }
}

void GamePlay::AddLight(GamePlayLight& gpl) {
  if (gpl.lightListIndex != kNotListed) return;
  gpl.lightListIndex = lightList.size();
  lightList.push_back(&gpl);
}

// Swap-and-pop: beams leave in any order, thousands of times a second on a busy board.
void GamePlay::RemoveLight(GamePlayLight& gpl) {
  const size_t index = gpl.lightListIndex;
  if (index >= lightList.size() || lightList[index] != &gpl) return;
  // The last beam fills the gap, so nothing else moves. Removing A from A, B, C leaves C, B, and
  // C's stored index goes from 2 to 0.
  lightList[index] = lightList.back();
  lightList[index]->lightListIndex = index;
  lightList.pop_back();
  // Has to come last: when the beam is itself the final entry, the swap has just written its old
  // index back.
  gpl.lightListIndex = kNotListed;
}

// Only empties the field. The slots stay, and new light sources and the next level's row need
// InitLightSource and InitCurLevelDBData.
void GamePlay::NextLevelResetGamePlay() {
  ClearLightSource();
  ClearLight();
  ClearPropBottom();
  ClearPropTop();
  ShowAllSlotBg();
}

void GamePlay::ClearLightSource() {
  for (LightSource* source : sourceList) source->DestroySource();
  sourceList.clear();
}

void GamePlay::ClearLight() {
  Engine& engine = Engine::Get();
  for (GamePlayLight* beam : lightList) {
    // Unlisted before being destroyed, so that RemoveLight, called from the beam's OnDestroy,
    // returns at once and leaves the list alone during the loop.
    beam->lightListIndex = kNotListed;
    engine.Destroy(beam->gameObject());
  }
  lightList.clear();
}

// Each slot lets go of its prop at once, so the emptied field can be used in the same frame.
void GamePlay::ClearProps(std::vector<Prop*>& list) {
  Engine& engine = Engine::Get();
  // The loop runs over a separate vector, so a ForgetProp call for a dying prop cannot disturb it.
  const std::vector<Prop*> props = std::move(list);
  list.clear();
  for (Prop* prop : props) {
    // The slot is emptied only if it still holds this very prop; otherwise it would lose a
    // different one.
    if (prop->curPropSlot && prop->curPropSlot->curProp == prop) prop->curPropSlot->RemoveProp();
    engine.Destroy(prop->gameObject());
  }
}

void GamePlay::ClearPropBottom() { ClearProps(bottomPropList); }

void GamePlay::ClearPropTop() { ClearProps(topPropList); }

void GamePlay::ShowAllSlotBg() {
  for (PropSlot* slot : topPropSlotList) slot->ShowSlotBg();
}

std::vector<Prop*>& GamePlay::PropList(PropSlotType row) {
  return row == PropSlotType::Top ? topPropList : bottomPropList;
}

void GamePlay::RemoveProp(Prop& prop, PropSlotType row) { std::erase(PropList(row), &prop); }

// Changes the lists only, not the slots. The prop goes to the end of the target list, even when
// both rows are the same.
void GamePlay::ChangePropRow(Prop& prop, PropSlotType from, PropSlotType to) {
  RemoveProp(prop, from);
  PropList(to).push_back(&prop);
}

void GamePlay::ForgetProp(Prop& prop) {
  std::erase(topPropList, &prop);
  std::erase(bottomPropList, &prop);
}

// Lets a caller keep a serial instead of a pointer, as a beam does while it is carried to a prop
// that may vanish on the way.
Prop* GamePlay::FindProp(uint64_t serial) const {
  for (const auto* list : {&topPropList, &bottomPropList}) {
    for (Prop* prop : *list) {
      if (prop->serial == serial) return prop;
    }
  }
  return nullptr;
}
