#pragma once
#include <optional>
#include <string_view>

/// The device languages the app tells apart. A language is saved as its member name.
enum class AppLanguage {
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  English,
  Japanese,
  Korean,
  Unknown,
};

/// Member name of a language; empty for a value outside the enumeration.
std::string_view ToName(AppLanguage language);
/// Reads a member name (exact spelling); none for anything else.
std::optional<AppLanguage> AppLanguageFromName(std::string_view name);
/// Whether the shell shows its Chinese texts for this language.
bool IsChineseLanguage(AppLanguage language);
