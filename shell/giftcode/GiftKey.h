#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/http/HttpTypes.h"

/// The HYKB gift-key service's answer: "100" accepts the key.
struct ActivityKeyData {
  std::string code;
  std::string msg;
};

namespace GiftKey {

inline constexpr std::string_view path = "/hykb/admincdkey/codesapi.php";
inline constexpr std::string_view acceptedCode = "100";

/// MD5 of "#" + tag + ts + "|" + key + "$", in lower-case hexadecimal.
std::string Token(std::string_view tag, std::string_view ts, std::string_view key);

/// What one check sends, before the token is added.
struct Request {
  std::string ts;
  std::string key;
  std::string gid;
  std::string secure;
  std::string device;
  std::string token;
};
/// The form fields in the service's order: ac, ts, key, gid, secure, device, token.
FormFields Form(const Request& request);

/// None when the body is not a JSON object.
std::optional<ActivityKeyData> Parse(const std::string& body);

}  // namespace GiftKey

/// The player's message for a gift-key service code in the current language; the empty string
/// for a code the service does not send. Logs the code and message.
std::string GetKeyCodeTip(const std::string& code);
