#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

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

}  // namespace ServiceAnswer
