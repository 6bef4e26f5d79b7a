#include "engine/http/LogRedaction.h"

#include <algorithm>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/resources/JsonReader.h"

namespace {

constexpr std::string_view redactedValue = "***";

using Json = nlohmann::ordered_json;  // keeps the members in the order the body has them

bool IsSecret(std::string_view name, std::initializer_list<std::string_view> secretFields) {
  return std::find(secretFields.begin(), secretFields.end(), name) != secretFields.end();
}

// Replaces the values of secret members at any depth; true when there was one.
bool RedactMembers(Json& json, std::initializer_list<std::string_view> secretFields) {
  bool redacted = false;
  if (json.is_object()) {
    for (auto& [name, value] : json.items()) {
      if (IsSecret(name, secretFields)) {
        value = redactedValue;
        redacted = true;
      } else {
        redacted = RedactMembers(value, secretFields) || redacted;
      }
    }
  } else if (json.is_array()) {
    for (Json& element : json) redacted = RedactMembers(element, secretFields) || redacted;
  }
  return redacted;
}

// A form field starts the text or follows '&', '?' or a blank.
bool StartsField(std::string_view text, size_t at) {
  if (at == 0) return true;
  const char before = text[at - 1];
  return before == '&' || before == '?' || before == ' ' || before == '\n' || before == '\t';
}

std::string RedactFormFields(std::string_view text, std::initializer_list<std::string_view> secretFields) {
  std::string redacted(text);
  for (const std::string_view name : secretFields) {
    if (name.empty()) continue;
    const std::string pattern = std::string(name) + "=";
    for (size_t at = redacted.find(pattern); at != std::string::npos; at = redacted.find(pattern, at + 1)) {
      if (!StartsField(redacted, at)) continue;
      const size_t valueStart = at + pattern.size();
      const size_t valueEnd = std::min(redacted.find_first_of("& \n\t", valueStart), redacted.size());
      redacted.replace(valueStart, valueEnd - valueStart, redactedValue);
    }
  }
  return redacted;
}

}  // namespace

std::string RedactForLog(std::string_view text, std::initializer_list<std::string_view> secretFields) {
  Json json;
  std::string problem;
  if (!JsonReader::Parse(text, "body", json, problem)) {
    // A secret may sit beside the part too deep to read, so none of such a body is logged.
    if (JsonReader::IsTooDeep(problem)) {
      return fmt::format("({} bytes of JSON nested deeper than {} levels, not logged)", text.size(),
                         JsonReader::maxDepth);
    }
    return RedactFormFields(text, secretFields);
  }
  if (!json.is_structured()) return RedactFormFields(text, secretFields);
  // A body without secrets is logged exactly as it came.
  if (!RedactMembers(json, secretFields)) return std::string(text);
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}
