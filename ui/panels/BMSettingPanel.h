#pragma once
#include <functional>
#include <vector>

#include "uikit/BasePanelV2.h"

class Button;
class GameObject;
class GiftCodeUI;
class Image;
class Text;
struct GCResponseData;

/// The settings pop-up: switches for sound effects, music, the floating value texts over the
/// board and the piano notes; the language; the privacy policy and user agreement; gift-code
/// redemption.
/// It shows state owned elsewhere (the sound manager, the player's data) and changes it only
/// through its owners.
class BMSettingPanel : public BasePanelV2 {
 public:
  using BasePanelV2::Show;

  Button* soundBtn = nullptr;
  Image* soundOnImage = nullptr;
  Image* soundOffImage = nullptr;
  Button* musicBtn = nullptr;
  Image* musicOnImage = nullptr;
  Image* musicOffImage = nullptr;
  Button* flyTextBtn = nullptr;
  Image* flyTextMark = nullptr;  ///< shown while the floating texts are on
  Button* pianoBtn = nullptr;
  Image* pianoMark = nullptr;  ///< shown while the piano notes are on
  Button* ysBtn = nullptr;     ///< the privacy policy
  Button* yhBtn = nullptr;     ///< the user agreement
  Button* giftCodeBtn = nullptr;
  Button* languageBtn = nullptr;          ///< names the current language; opens the choice
  Text* languageNameText = nullptr;
  GameObject* languageChoice = nullptr;   ///< one button per language (LanguageBtn), over the window
  Button* languageChoiceClose = nullptr;  ///< the shade around the choice
  std::vector<Button*> languageBtns;      ///< the choice's buttons
  Button* exportSaveBtn = nullptr;   ///< the progress as a save code on the clipboard
  Button* importSaveBtn = nullptr;   ///< progress from a save code on the clipboard
  /// Starts the game again on the store's progress, after an import; wired by the game scene.
  std::function<void()> restartGame;
  GiftCodeUI* giftCodeUI = nullptr;  ///< the shell's gift-code panel, a link; none: the button only clicks

  /// The base start, then the opening and closing take 0.3 s.
  void Init() override;
  /// Every button plays the click sound first, then acts.
  void BtnEvent() override;
  /// Opens the panel showing the four switches as they stand.
  void Show() override;
  void UpdateSoundImage();
  void UpdateMusicImage();
  void UpdateFlyTextImage();
  void UpdatePianonImage();
  /// Names the current language and closes the choice: a language was picked.
  void RefreshTexts() override;

  void OnSoundClick();
  void OnMusicClick();
  void OnFlyTextClick();
  void OnPianoClick();
  void OnPrivacyClick();
  void OnUserAgreementClick();
  void OnGiftCodeClick();
  void OnLanguageClick();
  void CloseLanguageChoice();
  /// An accepted gift code: every "金币" entry pays its amount as gold, one tip each; then the
  /// gift-code panel closes, whether or not anything was granted.
  void OnGiftCodeRedeemed(const GCResponseData& answer);
};
