#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"
#include "framework/event/VoidEvent.h"
#include "framework/localization/AppLanguage.h"

class Button;
class Text;

/// One button that steps through a list of languages. With changeNow each press saves and
/// applies the next language, shows its name and fires languageChangeEvent; without it a press
/// only moves on in the list and the scene decides what to do (TriggerLanguageChangeEvent).
class ChangeLanguagePanel : public Component {
 public:
  Button* languageBtn = nullptr;
  Text* languageNameText = nullptr;
  std::vector<AppLanguage> languageList;  ///< the cycle order
  int curLanguageIndex = 0;               ///< index into languageList
  bool changeNow = false;                 ///< apply each press at once
  VoidEvent languageChangeEvent;          ///< after a press applied a language

  void Start() override { Init(); }
  void OnDestroy() override;

  /// Starts at the current language's place in the list and wires the button.
  void Init();
  /// Moves to the next entry, wrapping past the end; none for an empty list.
  std::optional<AppLanguage> GetNextLanguage();
  void OnLanguageBtnPress();
  /// Shows the current language's name with changeNow, else the name of the list's entry.
  void UpdateLanguageName();
  void TriggerLanguageChangeEvent() { languageChangeEvent.Invoke(); }

 private:
  UIEvent<>::ListenerId pressListener = 0;
};
