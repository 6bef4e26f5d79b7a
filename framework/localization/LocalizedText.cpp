/*
 * Writes the text found under a key into a label, once when bound and again on each enable and
 * language event. It watches the bus only while enabled, so a change made meanwhile is caught up
 * by the Apply in OnEnable.
 */
#include "framework/localization/LocalizedText.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/localization/LanguageChange.h"
#include "framework/localization/Localization.h"

namespace {

KVEvent::EventHandler ChangeHandler(LocalizedText& label) {
  return KVEvent::EventHandler::Bind<&LocalizedText::OnLanguageChange>(label);
}

}  // namespace

LocalizedText& LocalizedText::Bind(Text& text, std::string key) {
  LocalizedText& label = text.gameObject().AddComponent<LocalizedText>();
  label.target = &text;
  label.key = std::move(key);
  // An OnEnable that ran during AddComponent would have found no target or key and shown nothing,
  // so the text is set here.
  label.Apply();
  return label;
}

void LocalizedText::OnEnable() {
  LanguageChange::Watch(ChangeHandler(*this));
  Apply();
}

void LocalizedText::OnDisable() { LanguageChange::Unwatch(ChangeHandler(*this)); }

void LocalizedText::Apply() {
  if (target && !key.empty()) target->text = Localization::Instance().GetText(key);
}

void LocalizedText::OnLanguageChange(const std::any&, const KVEvent::Event&) { Apply(); }
