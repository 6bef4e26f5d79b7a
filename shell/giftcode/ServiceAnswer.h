#pragma once
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/resources/JsonReader.h"

/// Reads the answers of the studio's web services the lenient way: a key the record lacks is
/// ignored, a missing key or a value of another type keeps the field's default, and a text
/// field also takes a whole number, as its decimal text, since services differ in how they
/// send codes.
namespace ServiceAnswer {

/// False when `body` is not a JSON object, or holds a number no double holds: the answer is
/// refused then.
bool Parse(const std::string& body, nlohmann::json& out);

/// A reader over one object of an answer, for its record's fields.
JsonReader::ObjectReader Fields(const nlohmann::json& object);

/// An amount that must be a whole number of 0 or more below 2^53, sent as an integer, as a
/// number without a fraction or as a text of decimal digits; `amount` is none for anything
/// else, so the caller can say why it skips it. `text` receives the value as written (empty when absent).
void ReadWholeAmount(const nlohmann::json& object, std::string_view key, std::optional<double>& amount,
                     std::string& text);

}  // namespace ServiceAnswer
