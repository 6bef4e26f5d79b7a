#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

/// Reads service answers into plain records the lenient way: a key the record lacks is
/// ignored, a missing key or a value of another type keeps the field's default. A text field
/// also takes a whole number, as its decimal text, since services differ in how they send codes.
namespace JsonFields {

/// False when `body` is not a JSON object.
bool ParseObject(const std::string& body, nlohmann::json& out);
/// The member `key` when it is an object; none otherwise.
const nlohmann::json* Object(const nlohmann::json& json, std::string_view key);
/// Whether `json` has the member `key` (of any type but null).
bool Has(const nlohmann::json& json, std::string_view key);

void Read(const nlohmann::json& json, std::string_view key, std::string& field);
void Read(const nlohmann::json& json, std::string_view key, int& field);
void Read(const nlohmann::json& json, std::string_view key, bool& field);
/// An amount that must be a whole number of 0 or more, sent as an integer, as a number without
/// a fraction or as a text of decimal digits; `field` is none for anything else, so the caller
/// can say why it skips it. `text` receives the value as written (empty when absent).
void ReadWholeAmount(const nlohmann::json& json, std::string_view key, std::optional<double>& field,
                     std::string& text);

}  // namespace JsonFields
