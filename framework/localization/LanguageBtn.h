#pragma once
#include <any>

#include "engine/core/Component.h"
#include "engine/ui/UIEvent.h"
#include "framework/event/Event.h"
#include "framework/localization/AppLanguage.h"

class Button;
class Image;
class Text;

/// One button per language: it shows the language's name, switches to it when clicked and
/// keeps its selection mark in step with the current language through the event bus's
/// "language_change". With selectHide the mark shows on every button but the current
/// language's, without it only on the current language's.
class LanguageBtn : public Component {
 public:
  Button* languageBtn = nullptr;
  Text* languageText = nullptr;
  Image* selectImage = nullptr;
  AppLanguage curSystemLanguage = AppLanguage::Unknown;  ///< the language this button stands for
  bool selectHide = true;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Saves and applies this button's language, then tells every language button.
  void OnClick();
  /// Shows or hides the selection mark for the current language.
  void OnLanguageChange(const std::any& sender, const KVEvent::Event& e);

 private:
  UIEvent<>::ListenerId clickListener = 0;
};
