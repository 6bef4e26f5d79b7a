#include "shell/giftcode/JsonFields.h"

#include <limits>
#include <nlohmann/json.hpp>

namespace JsonFields {
namespace {

const nlohmann::json* Member(const nlohmann::json& json, std::string_view key) {
  if (!json.is_object()) return nullptr;
  const auto it = json.find(key);
  return it == json.end() || it->is_null() ? nullptr : &*it;
}

}  // namespace

bool ParseObject(const std::string& body, nlohmann::json& out) {
  out = nlohmann::json::parse(body, nullptr, false);
  return out.is_object();
}

const nlohmann::json* Object(const nlohmann::json& json, std::string_view key) {
  const nlohmann::json* member = Member(json, key);
  return member && member->is_object() ? member : nullptr;
}

bool Has(const nlohmann::json& json, std::string_view key) { return Member(json, key) != nullptr; }

void Read(const nlohmann::json& json, std::string_view key, std::string& field) {
  const nlohmann::json* member = Member(json, key);
  if (!member) return;
  if (member->is_string()) field = member->get<std::string>();
  else if (member->is_number_integer()) field = member->dump();
}

void Read(const nlohmann::json& json, std::string_view key, int& field) {
  const nlohmann::json* member = Member(json, key);
  if (!member || !member->is_number_integer()) return;
  if (member->is_number_unsigned()) {
    const auto value = member->get<unsigned long long>();
    if (value <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) field = static_cast<int>(value);
    return;
  }
  const auto value = member->get<long long>();
  if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
    field = static_cast<int>(value);
  }
}

void Read(const nlohmann::json& json, std::string_view key, bool& field) {
  const nlohmann::json* member = Member(json, key);
  if (member && member->is_boolean()) field = member->get<bool>();
}

}  // namespace JsonFields
