/*
 * Builds the form for a gift-key check and reads the service's answer. The caller fills a Request,
 * stores the result of Token in it, posts what Form returns and gives the body to Parse.
 */
#include "shell/giftcode/GiftKey.h"

#include <set>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/digest/Digest.h"
#include "framework/localization/Localization.h"
#include "shell/giftcode/ServiceAnswer.h"

namespace GiftKey {

// With tag "T", ts "5" and key "K" the hashed text is "#T5|K$". The ts and key must be the very
// strings the form sends.
std::string Token(std::string_view tag, std::string_view ts, std::string_view key) {
  std::string text = "#";
  text += tag;
  text += ts;
  text += "|";
  text += key;
  text += "$";
  return Digest::Md5Hex(text);
}

FormFields Form(const Request& request) {
  return {{"ac", "checkkey"},        {"ts", request.ts},         {"key", request.key},
          {"gid", request.gid},      {"secure", request.secure}, {"device", request.device},
          {"token", request.token}};
}

std::optional<ActivityKeyData> Parse(const std::string& body) {
  nlohmann::json json;
  if (!ServiceAnswer::Parse(body, json)) return std::nullopt;
  ActivityKeyData data;
  // The reader also takes numbers as text, so a code sent as 100 becomes "100" and still matches
  // `acceptedCode`.
  ServiceAnswer::Fields(json).Field("code", data.code).Field("msg", data.msg);
  return data;
}

}  // namespace GiftKey

std::string GetKeyCodeTip(const std::string& code) {
  // The codes the service answers with; each has its message "gift_key_<code>".
  static const std::set<std::string> codes = {"100", "101", "102", "103", "104", "105", "106", "107",
                                              "108", "109", "110", "111", "112", "114", "115", "116"};
  // Checking the set first avoids looking up a text that is not listed: "113" gives an empty
  // message.
  const std::string message = codes.contains(code) ? LocalText("gift_key_" + code) : std::string();
  Log::Debug("------code:" + code + " message" + message);
  return message;
}
