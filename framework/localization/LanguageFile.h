#pragma once
#include <string>
#include <string_view>
#include <unordered_map>

/// The key/value texts of one language.
using LanguageTable = std::unordered_map<std::string, std::string>;

/// Reads a language file: one "key = value" pair a line, both trimmed of white space, split at
/// the first "="; "\n" in a value becomes a line break. Lines without "=" (blank ones) are
/// skipped. A bad line (text without "=", an empty key, a repeated key, invalid UTF-8) is
/// skipped with one warning naming `fileName` and the line number; the rest still loads, and
/// of a repeated key the first value stays.
LanguageTable ParseLanguageFile(std::string_view text, std::string_view fileName);
