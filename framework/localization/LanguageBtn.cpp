/*
 * Ties one button to one language. A click saves and applies the language, then pushes the bus
 * event, through which the watching buttons, this one included, compare their own language with
 * the current one. The bus is watched from OnEnable to OnDisable, while the click listener lasts
 * from Start to OnDestroy.
 */
#include "framework/localization/LanguageBtn.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/event/EventManager.h"
#include "framework/localization/LanguageChange.h"
#include "framework/localization/Localization.h"

namespace {

// Watch and Unwatch both take their handler from here, so the two describe the same object and
// method.
KVEvent::EventHandler ChangeHandler(LanguageBtn& button) {
  return KVEvent::EventHandler::Bind<&LanguageBtn::OnLanguageChange>(button);
}

}  // namespace

void LanguageBtn::Start() {
  if (languageText) languageText->text = Localization::GetLanguageShowName(curSystemLanguage);
  if (languageBtn) clickListener = languageBtn->onClick.AddListener([this] { OnClick(); });
  // Sets the mark for the language already in force; the handler uses neither argument, so empty
  // ones will do.
  OnLanguageChange({}, {});
}

void LanguageBtn::OnEnable() { LanguageChange::Watch(ChangeHandler(*this)); }

void LanguageBtn::OnDisable() { LanguageChange::Unwatch(ChangeHandler(*this)); }

void LanguageBtn::OnDestroy() {
  if (languageBtn && clickListener) languageBtn->onClick.RemoveListener(clickListener);
  clickListener = 0;
}

void LanguageBtn::OnClick() {
  Localization& localization = Localization::Instance();
  localization.UpdateSystemLanguage(curSystemLanguage);
  localization.SetLanguage(curSystemLanguage);
  KVEvent::EventManager::Instance().PushEvent(std::string(Localization::languageChangeEvent));
}

void LanguageBtn::OnLanguageChange(const std::any&, const KVEvent::Event&) {
  if (!selectImage) return;
  const bool current = curSystemLanguage == Localization::Instance().curLanguage;
  // With selectHide true, the current language gives true != true, so its mark is hidden; another
  // gives false != true and shows it.
  selectImage->SetEnabled(current != selectHide);
}
