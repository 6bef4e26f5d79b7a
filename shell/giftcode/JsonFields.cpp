/*
 * Picks typed values out of parsed JSON by key and reports a mismatch through the result instead
 * of an exception. The lookups go through Member, which treats an absent key and a null alike. The
 * Read overloads leave the field as it was when the value does not fit, whereas ReadWholeAmount
 * overwrites both of its outputs on each call.
 */
#include "shell/giftcode/JsonFields.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace JsonFields {
namespace {

// The pointer leads into `json` and is good only while that value lives unchanged.
const nlohmann::json* Member(const nlohmann::json& json, std::string_view key) {
  if (!json.is_object()) return nullptr;
  const auto it = json.find(key);
  return it == json.end() || it->is_null() ? nullptr : &*it;
}

std::optional<double> WholeAmountOfText(const std::string& text) {
  // The digit test comes first because from_chars would also take "-1", "1.5" or "1e3" for a
  // double. Here those give none, while "007" gives 7.
  const bool digits = !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A run of digits too long for a double passes the digit test but fails here, so it gives none
  // rather than infinity.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<double> WholeAmountOf(const nlohmann::json& value) {
  // Unsigned has to be tested first: is_number_integer is true for unsigned values too, and one
  // above the long long range would not survive the signed read below.
  if (value.is_number_unsigned()) return static_cast<double>(value.get<unsigned long long>());
  if (value.is_number_integer()) {
    const long long number = value.get<long long>();
    return number >= 0 ? std::optional<double>(static_cast<double>(number)) : std::nullopt;
  }
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // 3.0 passes as 3, while 3.5 and -2.0 give none.
    const bool whole = std::isfinite(number) && number >= 0 && std::floor(number) == number;
    return whole ? std::optional<double>(number) : std::nullopt;
  }
  if (value.is_string()) return WholeAmountOfText(value.get<std::string>());
  return std::nullopt;
}

}  // namespace

bool ParseObject(const std::string& body, nlohmann::json& out) {
  // With exceptions switched off, a syntax error yields a discarded value, which is not an object,
  // so broken text and a bare array both return false.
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
  // A whole number such as 12 is stored as "12"; 1.5 or true leaves the field alone.
  if (member->is_string()) field = member->get<std::string>();
  else if (member->is_number_integer()) field = member->dump();
}

void Read(const nlohmann::json& json, std::string_view key, int& field) {
  const nlohmann::json* member = Member(json, key);
  if (!member || !member->is_number_integer()) return;
  if (member->is_number_unsigned()) {
    const auto value = member->get<unsigned long long>();
    // Compared before the cast, so 3000000000, above the int maximum of 2147483647, keeps the
    // default instead of wrapping.
    if (value <= static_cast<unsigned long long>(std::numeric_limits<int>::max())) field = static_cast<int>(value);
    return;
  }
  // Parsed negative numbers arrive here, since the parser stores numbers without a minus sign as
  // unsigned.
  const auto value = member->get<long long>();
  if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()) {
    field = static_cast<int>(value);
  }
}

void Read(const nlohmann::json& json, std::string_view key, bool& field) {
  const nlohmann::json* member = Member(json, key);
  if (member && member->is_boolean()) field = member->get<bool>();
}

void ReadWholeAmount(const nlohmann::json& json, std::string_view key, std::optional<double>& field,
                     std::string& text) {
  const nlohmann::json* member = Member(json, key);
  field = member ? WholeAmountOf(*member) : std::nullopt;
  // The text is kept even when the amount is none: 2.5 gives no amount but the text "2.5", and an
  // absent or null member gives an empty text.
  text = !member ? std::string() : member->is_string() ? member->get<std::string>() : member->dump();
}

}  // namespace JsonFields
