#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/http/HttpTypes.h"

struct CheckUpdateResultData {
  std::string msg;
  std::string download_url;
  std::string force_update;  ///< "-1": no prompt whatever the versions
  std::string tiptxt;
  std::string last_client_version;
};

/// The HYKB game-version service's answer; `result` is none when the answer has none.
struct CheckUpdateData {
  std::string code;
  std::optional<CheckUpdateResultData> result;
};

/// The version check against the HYKB game-version service: its request and how its answer is read.
namespace UpdateCheck {

inline constexpr std::string_view path = "/hykb/gave/api/ApiGameActionV2.php";
inline constexpr std::string_view okCode = "100";
inline constexpr std::string_view noPromptFlag = "-1";

/// MD5 of "#{gameid}&{key}*{ts}|" in lower-case hexadecimal.
std::string Token(std::string_view gameId, std::string_view key, std::string_view ts);
/// The form fields in the service's order: gameid, ac, ts, token.
FormFields Form(const std::string& gameId, const std::string& ts, const std::string& token);
/// None when the body is not a JSON object.
std::optional<CheckUpdateData> Parse(const std::string& body);
/// The number after the last "." of a version ("1.0.15" → 15, "15" → 15); 0 when that piece is
/// not a whole number.
int LastVersionNumber(const std::string& version);
/// Whether the answer's versions are to be compared: code "100" and no "-1" in force_update.
bool ComparesVersions(const CheckUpdateData& answer);

}  // namespace UpdateCheck
