/*
 * Chooses the app's language and answers text lookups from the table loaded for it. On waking, the
 * saved name decides, or else the device's language, which is then saved; SetLanguage records the
 * language and swaps in its file. Lookups read curLanguageDic, and GetTableText also needs the
 * Chinese file as a reference. Changing the language sends no event from here, so the caller has
 * to tell whatever shows texts.
 */
#include "framework/localization/Localization.h"

#include <filesystem>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "framework/localization/PositionalFormat.h"
#include "framework/localization/SystemLanguage.h"

namespace {

// Narrows the device language to one that has a file. Plain and simplified Chinese share a file;
// Japanese, Korean and Unknown end up as English.
AppLanguage ChoiceForDevice(AppLanguage device) {
  if (device == AppLanguage::Chinese || device == AppLanguage::ChineseSimplified) return AppLanguage::Chinese;
  if (device == AppLanguage::ChineseTraditional) return AppLanguage::ChineseTraditional;
  return AppLanguage::English;
}

}  // namespace

void Localization::InitSystemLanguage() {
  const std::string stored = Engine::Get().Prefs().GetString(std::string(systemLanguageKey));
  if (stored.empty()) {
    const std::vector<std::string>& locales =
        preferredLocales.empty() ? Engine::Get().Subsystem<Platform>().preferredLocales : preferredLocales;
    const AppLanguage choice = ChoiceForDevice(SystemLanguage::DeviceLanguage(locales));
    // Saved at once, so later starts follow the stored name and no longer look at the device.
    UpdateSystemLanguage(choice);
    SetLanguage(choice);
    return;
  }
  // Only languages with a file of their own are accepted, so a stored "Japanese" or
  // "ChineseSimplified" goes on to the warning below.
  for (AppLanguage known : {AppLanguage::Chinese, AppLanguage::English, AppLanguage::ChineseTraditional}) {
    if (stored == ToName(known)) {
      SetLanguage(known);
      return;
    }
  }
  // The language stays Unknown (so the shell shows its English texts); the English file is
  // loaded so that texts read through GetString are not blank.
  Log::Warning("saved language \"" + stored + "\" has no language file; showing the English texts");
  LoadLanguageFile(GetLanguageFileName(AppLanguage::English));
}

void Localization::UpdateSystemLanguage(AppLanguage sl) {
  Engine::Get().Prefs().SetString(std::string(systemLanguageKey), std::string(ToName(sl)));
}

void Localization::SetLanguage(AppLanguage language) {
  // Choosing the current language again does not reload its file. After the fallback in
  // InitSystemLanguage the language is still Unknown, so picking English later gets past this
  // test.
  if (language == curLanguage) return;
  // Set before the file is read, so the new language stays current even when loading fails and the
  // old texts remain.
  curLanguage = language;
  const std::string fileName = GetLanguageFileName(language);
  if (fileName.empty()) {
    Log::Info("no language file for " + std::string(ToName(language)) + "; the loaded texts stay");
    return;
  }
  LoadLanguageFile(fileName);
}

std::optional<LanguageTable> Localization::ReadLanguageFile(const std::string& fileName) const {
  for (const std::string& path : languages) {
    // The first path with a matching stem decides; if its text cannot be loaded, no later path is
    // tried.
    if (std::filesystem::path(path).stem().string() != fileName) continue;
    const std::optional<std::string> text = Engine::Get().Assets().LoadText(path);
    if (!text) return std::nullopt;
    return ParseLanguageFile(*text, path);
  }
  Log::Warning("language file \"" + fileName + "\" is not among the language files");
  return std::nullopt;
}

bool Localization::LoadLanguageFile(const std::string& fileName) {
  std::optional<LanguageTable> table = ReadLanguageFile(fileName);
  if (!table) return false;
  // The table is replaced as a whole and only after a successful read, so texts of two languages
  // never mix.
  curLanguageDic = std::move(*table);
  return true;
}

std::string Localization::GetTableText(const std::string& key, const std::string& tableText) {
  if (!sourceLoaded) {
    // Read at most once. A failed read leaves an empty table, and from then on each call gives
    // back `tableText`.
    sourceDic = ReadLanguageFile(GetLanguageFileName(AppLanguage::Chinese)).value_or(LanguageTable{});
    sourceLoaded = true;
  }
  const auto source = sourceDic.find(key);
  // If the Chinese file has "A" under the key and the game table now says "B", the translation of
  // "A" no longer fits, so "B" is returned.
  if (source == sourceDic.end() || source->second != tableText) return tableText;
  const auto translated = curLanguageDic.find(key);
  return translated == curLanguageDic.end() ? tableText : translated->second;
}

std::string Localization::GetString(const std::string& key) const {
  auto it = curLanguageDic.find(key);
  return it == curLanguageDic.end() ? std::string() : it->second;
}

std::string Localization::GetText(const std::string& key) const {
  auto it = curLanguageDic.find(key);
  if (it != curLanguageDic.end()) return it->second;
  Log::Warning("no text \"" + key + "\" in the " + std::string(ToName(curLanguage)) + " language file");
  return key;
}

std::string Localization::GetFormatString(const std::string& key, const std::vector<std::string>& p) const {
  auto it = curLanguageDic.find(key);
  // Binds to the caller's key or to the table's entry without copying either.
  const std::string& format = it == curLanguageDic.end() ? key : it->second;
  if (std::optional<std::string> text = FormatPositional(format, p)) return *std::move(text);
  Log::Warning("text \"" + key + "\" has braces other than {0}, {1}, … for its " + std::to_string(p.size()) +
               " values; shown as written");
  return format;
}

// ChineseSimplified has no case of its own, so setting it directly leaves the loaded texts in
// place; ChoiceForDevice maps it to Chinese beforehand.
std::string Localization::GetLanguageFileName(AppLanguage language) {
  switch (language) {
    case AppLanguage::Chinese: return "Chinese";
    case AppLanguage::English: return "English";
    case AppLanguage::ChineseTraditional: return "ChineseT";
    default: return "";
  }
}

std::string Localization::GetLanguageShowName(AppLanguage language) {
  switch (language) {
    case AppLanguage::Chinese: return "简体中文";
    case AppLanguage::English: return "English";
    case AppLanguage::ChineseTraditional: return "繁體中文";
    case AppLanguage::Japanese: return "日本語";
    case AppLanguage::Korean: return "한국어";
    default: return "......";
  }
}
