/*
 * Runs the settings pop-up. BtnEvent ties the buttons to their handlers. A switch handler asks the
 * owner of the state, SoundManager or PlayerData, to change it, and the matching Update method
 * then redraws the switch from that owner's flag, so the panel keeps no copy that could drift.
 * Show runs the same redraws on opening. Legal pages go through the shell's Main; a gift code goes
 * through its own panel, whose answer comes back in a callback and is paid out as gold.
 */
#include "ui/panels/BMSettingPanel.h"

#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/sound/SoundManager.h"
#include "shell/bootstrap/Main.h"
#include "shell/giftcode/GiftCodeUI.h"
#include "ui/main/BMPanelCommon.h"
#include "ui/panels/SaveTransfer.h"
#include "game/core/DataManagerBeamora.h"
#include "game/core/PlayerData.h"

namespace {

// Sets the picture both ways, on and off, so a redraw does not depend on what was shown before. A
// picture that was not built is skipped.
void ShowExactly(Image* image, bool shown) {
  if (image) image->SetEnabled(shown);
}

// The shell's app object, which opens the legal pages; none, with a log line naming the
// `action` that cannot run, where the shell is not running.
Main* Shell(const char* action) {
  if (Main::HasInstance()) return &Main::Instance();
  Log::Warning(std::string("BMSettingPanel: no app shell; cannot ") + action);
  return nullptr;
}

}  // namespace

void BMSettingPanel::Init() {
  BasePanelV2::Init();
  SetAniDurTime(0.3f);
}

void BMSettingPanel::BtnEvent() {
  BasePanelV2::BtnEvent();
  // Buttons left null are skipped, so the builder must have filled the fields before BtnEvent
  // runs. The listeners hold a raw `this`, so the panel must live as long as its buttons can be
  // clicked.
  const auto wire = [](Button* button, auto action) {
    if (!button) return;
    button->onClick.AddListener([action] {
      BMPanel::PlaySound(SoundType::BtnClick);
      action();
    });
  };
  wire(flyTextBtn, [this] { OnFlyTextClick(); });
  wire(pianoBtn, [this] { OnPianoClick(); });
  wire(soundBtn, [this] { OnSoundClick(); });
  wire(musicBtn, [this] { OnMusicClick(); });
  wire(btnClose, [this] { Hide(); });
  wire(bgClose, [this] { Hide(); });
  wire(ysBtn, [this] { OnPrivacyClick(); });
  wire(yhBtn, [this] { OnUserAgreementClick(); });
  wire(giftCodeBtn, [this] { OnGiftCodeClick(); });
  wire(exportSaveBtn, [] { SaveTransfer::ExportToClipboard(); });
  // restartGame is read at the click, not at the wiring, so the game scene may set it after
  // BtnEvent has run.
  wire(importSaveBtn, [this] { SaveTransfer::ImportFromClipboard(restartGame); });
  wire(languageBtn, [this] { OnLanguageClick(); });
  wire(languageChoiceClose, [this] { CloseLanguageChoice(); });
  // The empty action adds only the click sound; the language itself is held by the LanguageBtn
  // that the builder puts on each button.
  for (Button* language : languageBtns) wire(language, [] {});
}

void BMSettingPanel::Show() {
  BasePanelV2::Show();
  UpdateSoundImage();
  UpdateMusicImage();
  UpdateFlyTextImage();
  UpdatePianonImage();
  // Also closes a language choice left open from the last time.
  RefreshTexts();
}

void BMSettingPanel::UpdateSoundImage() {
  const bool on = SoundManager::Instance().soundOpen;
  ShowExactly(soundOnImage, on);
  ShowExactly(soundOffImage, !on);
}

void BMSettingPanel::UpdateMusicImage() {
  const bool on = SoundManager::Instance().musicOpen;
  ShowExactly(musicOnImage, on);
  ShowExactly(musicOffImage, !on);
}

// Without player data the mark is hidden, as if the switch were off.
void BMSettingPanel::UpdateFlyTextImage() {
  const PlayerData* player = DataManagerBeamora::Instance().playerData.get();
  ShowExactly(flyTextMark, player && player->showFlyText);
}

void BMSettingPanel::UpdatePianonImage() {
  const PlayerData* player = DataManagerBeamora::Instance().playerData.get();
  ShowExactly(pianoMark, player && player->pianoSoundEffect);
}

// The flag picks stop or resume, and the redraw reads it again afterwards, so the picture shows
// what the sound manager really holds.
void BMSettingPanel::OnSoundClick() {
  SoundManager& sound = SoundManager::Instance();
  if (sound.soundOpen) {
    sound.StopSound();
  } else {
    sound.ResumeSound();
  }
  UpdateSoundImage();
}

void BMSettingPanel::OnMusicClick() {
  SoundManager& sound = SoundManager::Instance();
  if (sound.musicOpen) {
    sound.StopMusic();
  } else {
    sound.ResumeMusic();
  }
  UpdateMusicImage();
}

void BMSettingPanel::OnFlyTextClick() {
  if (PlayerData* player = BMPanel::Player()) player->ChangeShowFlyText();
  UpdateFlyTextImage();
}

void BMSettingPanel::OnPianoClick() {
  if (PlayerData* player = BMPanel::Player()) player->ChangePianoSound();
  UpdatePianonImage();
}

void BMSettingPanel::OnPrivacyClick() {
  if (Main* shell = Shell("open the privacy policy")) shell->OpenPrivacy();
}

void BMSettingPanel::OnUserAgreementClick() {
  if (Main* shell = Shell("open the user agreement")) shell->OpenUserAgreement();
}

void BMSettingPanel::OnGiftCodeClick() {
  if (!giftCodeUI) {
    Log::Warning("BMSettingPanel: no gift-code panel; cannot redeem a code");
    return;
  }
  giftCodeUI->Show([this](const GCResponseData& answer) { OnGiftCodeRedeemed(answer); });
}

void BMSettingPanel::OnGiftCodeRedeemed(const GCResponseData& answer) {
  PlayerData* player = DataManagerBeamora::Instance().playerData.get();
  for (const GCResponseContent& item : answer.content_obj) {
    if (item.name != "金币") continue;
    // A signed answer may still carry a bad amount; gold is never taken away by a gift.
    if (!item.number || !(*item.number >= 0)) {
      Log::Warning("gift code: the gold amount " + (item.numberText.empty() ? "(none)" : item.numberText) +
                   " is not a whole number of 0 or more below 2^53; it is skipped");
      continue;
    }
    // Zero is valid but pays nothing, so it is passed over without a warning or a tip.
    if (*item.number == 0) continue;
    if (!player) {
      Log::Warning("gift code: no player data; the gold is not paid");
      // No later entry could be paid either, so the loop ends; the gift-code panel is still closed
      // below.
      break;
    }
    // Amounts an int holds keep the tip's plain digits ("金币+100"); larger ones the game's text form.
    const double amount = *item.number;
    // The test comes before the cast because a double beyond the int range must not be cast to
    // int: 2147483647 still goes the int way, 2147483648 goes through BigNumber.
    if (amount <= std::numeric_limits<int>::max()) player->AddGold(static_cast<int>(amount), true);
    else player->AddGold(BigNumber(amount), true);
  }
  if (giftCodeUI) giftCodeUI->Hide();
}

void BMSettingPanel::RefreshTexts() {
  const AppLanguage current = Localization::Instance().curLanguage;
  if (languageNameText) languageNameText->text = Localization::GetLanguageShowName(current);
  CloseLanguageChoice();
}

void BMSettingPanel::OnLanguageClick() {
  if (languageChoice) languageChoice->SetActive(true);
}

void BMSettingPanel::CloseLanguageChoice() {
  if (languageChoice) languageChoice->SetActive(false);
}
