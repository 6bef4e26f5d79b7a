/*
 * Builds the signed version request and interprets what comes back. Token's digest goes into Form
 * as the last field, and both must be given the same gameId and ts, or the digest no longer
 * matches the fields sent. Parse turns the body into data, ComparesVersions decides whether that
 * data calls for a comparison, and LastVersionNumber reduces a version to the number to compare.
 */
#include "shell/launcher/UpdateCheck.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/digest/Digest.h"
#include "shell/giftcode/ServiceAnswer.h"

namespace UpdateCheck {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string Token(std::string_view gameId, std::string_view key, std::string_view ts) {
  std::string text = "#";
  text += gameId;
  text += "&";
  text += key;
  text += "*";
  text += ts;
  text += "|";
  return Digest::Md5Hex(text);
}

FormFields Form(const std::string& gameId, const std::string& ts, const std::string& token) {
  return {{"gameid", gameId}, {"ac", "readgameversion"}, {"ts", ts}, {"token", token}};
}

std::optional<CheckUpdateData> Parse(const std::string& body) {
  nlohmann::json json;
  if (!ServiceAnswer::Parse(body, json)) return std::nullopt;
  CheckUpdateData data;
  JsonReader::ObjectReader in = ServiceAnswer::Fields(json);
  in.Field("code", data.code);
  if (const nlohmann::json* result = in.Object("result")) {
    // From here on `result` counts as present, whichever of its fields the answer really holds.
    CheckUpdateResultData& r = data.result.emplace();
    ServiceAnswer::Fields(*result)
        .Field("msg", r.msg)
        .Field("download_url", r.download_url)
        .Field("force_update", r.force_update)
        .Field("tiptxt", r.tiptxt)
        .Field("last_client_version", r.last_client_version);
  }
  return data;
}

int LastVersionNumber(const std::string& version) {
  std::string_view last(version);
  if (const size_t dot = last.rfind('.'); dot != std::string_view::npos) last.remove_prefix(dot + 1);
  while (!last.empty() && IsBlank(last.front())) last.remove_prefix(1);
  while (!last.empty() && IsBlank(last.back())) last.remove_suffix(1);
  // std::from_chars accepts a minus sign but no plus sign, so a leading plus is dropped first.
  if (!last.empty() && last.front() == '+') last.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(last.data(), last.data() + last.size(), number);
  // Requires the whole piece to be consumed: "1.0.15b" stops at the "b" and gives 0, as does a
  // number too large for int.
  if (last.empty() || error != std::errc() || end != last.data() + last.size()) return 0;
  return number;
}

bool ComparesVersions(const CheckUpdateData& answer) {
  return answer.result && answer.code == okCode && answer.result->force_update != noPromptFlag;
}

}  // namespace UpdateCheck
