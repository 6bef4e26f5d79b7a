#include "engine/http/LogRedaction.h"

std::string RedactForLog(std::string_view text, std::initializer_list<std::string_view> secrets) {
  std::string redacted(text);
  for (const std::string_view secret : secrets) {
    if (secret.empty()) continue;
    for (size_t at = redacted.find(secret); at != std::string::npos; at = redacted.find(secret, at + 3)) {
      redacted.replace(at, secret.size(), "***");
    }
  }
  return redacted;
}
