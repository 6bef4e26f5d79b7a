/*
 * Asks for confirmation of an unlock and carries it out. Show keeps the price and the ring
 * position, and OnNextBtn uses exactly those, so the price charged is the one handed in at
 * opening. Either close button goes through BackToLevelPanel; after a purchase the panel only
 * hides itself.
 */
#include "ui/panels/BMNextLevelTipPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/board/GamePlay.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/main/BMUIManager.h"
#include "ui/panels/BMLevelPanel.h"
#include "ui/panels/LevelPanelItem.h"
#include "game/core/display/AmountText.h"
#include "game/core/save/SaveHistory.h"

namespace {

constexpr float kAnimationSeconds = 0.3f;

}  // namespace

void BMNextLevelTipPanel::Init() {
  BasePanelV2::Init();
  SetAniDurTime(kAnimationSeconds);
}

void BMNextLevelTipPanel::BtnEvent() {
  BasePanelV2::BtnEvent();
  if (btnClose) btnClose->onClick.AddListener([this] { BackToLevelPanel(); });
  if (bgClose) bgClose->onClick.AddListener([this] { BackToLevelPanel(); });
  if (nextBtn) nextBtn->onClick.AddListener([this] { OnNextBtn(); });
}

void BMNextLevelTipPanel::Show(const BigNumber& cost, int posIndex) {
  nextLevelCost = cost;
  costText->text = ShownAmount(cost);
  curIndex = posIndex;
  Show();
}

void BMNextLevelTipPanel::OnNextBtn() {
  BMPanel::PlaySound(SoundType::BtnClick);
  PlayerData* player = BMPanel::Player();
  if (!player) return;
  // Payment comes first: when it fails, nothing of the level, board or missions has been touched
  // yet.
  if (!player->UseGold(nextLevelCost)) {
    Log::Error("金币不足");
    return;
  }
  Log::Debug("下一关-----------");
  DataManagerBeamora::Instance().AddMissionValue(MissionType::Level, player->curLevelId);
  GamePlay::Instance().NextLevelResetGamePlay();
  player->NextLevelResetPlayerData();
  // This id is read after NextLevelResetPlayerData, the mission's above before it; moving either
  // across the reset could change the number recorded.
  Engine::Get().Prefs().SetInt(LevelPanelItem::SavedLevelKey(curIndex), player->curLevelId);
  // Saving follows the payment, the reset and the position's key, so it must stay below them.
  DataManagerBeamora::Instance().SaveProgress();
  SaveHistory::MarkStep(SaveStep::UnlockedLevel, std::to_string(player->curLevelId));
  Hide();
}

void BMNextLevelTipPanel::BackToLevelPanel() {
  BMPanel::PlaySound(SoundType::BtnClick);
  Hide();
  if (BMLevelPanel* levelPanel = BMUIManager::Instance().levelPanel) levelPanel->Show();
}
