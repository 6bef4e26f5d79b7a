/*
 * Steps an index through a list of languages, one entry a press. With changeNow the press goes on
 * to save the language, apply it, refresh the label and fire the panel's event; otherwise it ends
 * once the index has moved. Init has to run first, as it sets the index and binds the button.
 */
#include "framework/localization/ChangeLanguagePanel.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"

void ChangeLanguagePanel::Init() {
  const AppLanguage current = Localization::Instance().curLanguage;
  // A language that is not listed leaves the index as it was; of repeated entries the last one
  // wins.
  for (size_t i = 0; i < languageList.size(); ++i) {
    if (languageList[i] == current) curLanguageIndex = static_cast<int>(i);
  }
  if (languageBtn) pressListener = languageBtn->onClick.AddListener([this] { OnLanguageBtnPress(); });
  UpdateLanguageName();
}

void ChangeLanguagePanel::OnDestroy() {
  if (languageBtn && pressListener) languageBtn->onClick.RemoveListener(pressListener);
  pressListener = 0;
}

std::optional<AppLanguage> ChangeLanguagePanel::GetNextLanguage() {
  if (languageList.empty()) {
    Log::Warning("ChangeLanguagePanel has no languages to cycle through");
    return std::nullopt;
  }
  ++curLanguageIndex;
  // With three entries, index 2 steps to 3 and wraps to 0. A negative index that is still below 0
  // after the step also goes to 0.
  if (curLanguageIndex < 0 || curLanguageIndex >= static_cast<int>(languageList.size())) curLanguageIndex = 0;
  return languageList[static_cast<size_t>(curLanguageIndex)];
}

void ChangeLanguagePanel::OnLanguageBtnPress() {
  const std::optional<AppLanguage> next = GetNextLanguage();
  if (!next || !changeNow) return;
  Localization& localization = Localization::Instance();
  localization.UpdateSystemLanguage(*next);
  localization.SetLanguage(*next);
  UpdateLanguageName();
  // Fired last, so listeners already find the new language and its label in place.
  languageChangeEvent.Invoke();
}

void ChangeLanguagePanel::UpdateLanguageName() {
  if (!languageNameText) return;
  const bool listed = curLanguageIndex >= 0 && curLanguageIndex < static_cast<int>(languageList.size());
  // The index only matters without changeNow, since the name otherwise comes from Localization.
  if (!changeNow && !listed) {
    Log::Warning("ChangeLanguagePanel: no language at index " + std::to_string(curLanguageIndex));
    return;
  }
  const AppLanguage shown =
      changeNow ? Localization::Instance().curLanguage : languageList[static_cast<size_t>(curLanguageIndex)];
  languageNameText->text = Localization::GetLanguageShowName(shown);
}
