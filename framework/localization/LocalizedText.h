#pragma once
#include <any>
#include <string>

#include "engine/core/Component.h"
#include "framework/event/Event.h"

class Text;

/// Keeps a fixed label in the current language: the text under `key` is shown whenever the
/// object is enabled and again on every "language_change" while it is.
class LocalizedText : public Component {
 public:
  Text* target = nullptr;  ///< the label; on the same object
  std::string key;

  /// Adds one to the text's object and shows the key's text at once.
  static LocalizedText& Bind(Text& text, std::string key);

  void OnEnable() override;
  void OnDisable() override;
  /// Shows the key's text in the current language.
  void Apply();
  void OnLanguageChange(const std::any& sender, const KVEvent::Event& e);
};
