#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "framework/localization/AppLanguage.h"
#include "framework/localization/LanguageFile.h"

/// Keeps the app's current language, remembers the player's choice under "systemLanguage"
/// and serves the shell's texts from the current language's file. Chooses the language when
/// it wakes. Main thread only.
class Localization : public Singleton<Localization> {
 public:
  /// Preference key of the chosen language's member name.
  static constexpr std::string_view systemLanguageKey = "systemLanguage";
  /// Event pushed on the event bus (no sender, no arguments) after the player picks a language.
  static constexpr std::string_view languageChangeEvent = "language_change";

  AppLanguage curLanguage = AppLanguage::Unknown;
  /// The language files as resource paths; a file's asset name is its name without folder and
  /// extension ("Language/ChineseT.txt" is "ChineseT"). A scene value.
  std::vector<std::string> languages = {"Language/Chinese.txt", "Language/English.txt", "Language/ChineseT.txt"};
  /// The device's preferred locales, most preferred first; empty: the platform's
  /// (Platform::preferredLocales). Read once, when the component wakes.
  std::vector<std::string> preferredLocales;

  void Awake() override { InitSystemLanguage(); }

  /// Applies the saved choice, or on first start the device language (saved as the choice).
  void InitSystemLanguage();
  /// Saves `sl` as the player's choice.
  void UpdateSystemLanguage(AppLanguage sl);
  /// Makes `language` current and loads its file. A language without a file becomes current
  /// while the texts loaded before stay.
  void SetLanguage(AppLanguage language);
  /// The text under `key`; empty when the table has none.
  std::string GetString(const std::string& key) const;
  /// The text a player sees under `key`: the key itself, with a warning, when the table has
  /// none, so that a missing text shows up instead of leaving a blank.
  std::string GetText(const std::string& key) const;
  /// A text of a game table in the current language. The language files translate the shipped
  /// tables under keys made from the row ("bot_name_3"): the translation is used only while
  /// the Chinese file's text under `key` is still `tableText`, so a table changed since it
  /// was translated shows its own text rather than a stale one.
  std::string GetTableText(const std::string& key, const std::string& tableText);
  /// The text under `key` (the key itself when the table has none) with {0}, {1}, … replaced by
  /// `p`. A text with any other brace form, or an index beyond `p`, is returned as it stands,
  /// with a warning.
  std::string GetFormatString(const std::string& key, const std::vector<std::string>& p) const;
  /// Whether the current language gets the shell's Chinese texts.
  bool IsChinese() const { return IsChineseLanguage(curLanguage); }

  /// Asset name of the language's file; empty when it has none.
  static std::string GetLanguageFileName(AppLanguage language);
  /// The language's name as the language buttons show it.
  static std::string GetLanguageShowName(AppLanguage language);

 private:
  /// Loads the file named `fileName` from `languages`; false (texts kept) when there is none.
  bool LoadLanguageFile(const std::string& fileName);
  /// Parses the file named `fileName` of `languages`; none when there is no such file.
  std::optional<LanguageTable> ReadLanguageFile(const std::string& fileName) const;

  LanguageTable curLanguageDic;
  LanguageTable sourceDic;  ///< the Chinese file, the texts the tables are written in; read on first use
  bool sourceLoaded = false;
};

/// The current language's text under `key` (Localization::GetText).
inline std::string LocalText(const std::string& key) { return Localization::Instance().GetText(key); }
/// The current language's format under `key` with {0}, {1}, … taking `values` in order.
inline std::string LocalFormat(const std::string& key, const std::vector<std::string>& values) {
  return Localization::Instance().GetFormatString(key, values);
}
