/*
 * Merges a shipped JSON object, its local companion and environment variables into one object.
 * Unlike a table of typed fields, the shipped and local files themselves define which keys exist,
 * and the value already under a key decides how the variable's text is read. ReadObject signals
 * failure with a JSON null, which LoadLayeredJson tells apart by testing for an object.
 */
#include "shell/settings/LayeredJson.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"

namespace {

using Json = nlohmann::json;

Json ReadObject(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // An absent file is not logged here, because only the caller knows whether it was required.
  if (!in) return Json();
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Json doc;
  std::string problem;
  if (!JsonReader::Parse(text, path.filename().string(), doc, problem) || !doc.is_object()) {
    Log::Warning("settings file is not a JSON object, ignored: " + path.filename().string() +
                 (problem.empty() ? "" : " (" + problem + ")"));
    return Json();
  }
  return doc;
}

// A text from the environment as a value of the kind the key already holds.
bool FromText(const std::string& text, Json& value) {
  if (value.is_string()) {
    value = text;
    return true;
  }
  if (value.is_boolean()) {
    // A switch accepts these four spellings only; anything else leaves the value unchanged.
    if (text != "1" && text != "0" && text != "true" && text != "false") return false;
    value = text == "1" || text == "true";
    return true;
  }
  Json parsed;
  std::string problem;
  if (!JsonReader::Parse(text, "", parsed, problem)) return false;
  // A whole number must stay whole: over a present 2, the text "3" is accepted and "2.5" is
  // refused.
  if (!parsed.is_number() || (value.is_number_integer() && !parsed.is_number_integer())) return false;
  value = parsed;
  return true;
}

}  // namespace

// An underscore goes before a capital that follows a small letter or a digit: "checkUpdateUrl"
// gives CHECK_UPDATE_URL and "v2Name" gives V2_NAME. A run of capitals such as "HYKB" stays in one
// piece.
std::string UpperSnakeCase(const std::string& key) {
  std::string name;
  for (size_t i = 0; i < key.size(); ++i) {
    // The character functions require a non-negative value, which a plain char outside ASCII may
    // not be.
    const auto c = static_cast<unsigned char>(key[i]);
    const auto before = i > 0 ? static_cast<unsigned char>(key[i - 1]) : 0;
    if (i > 0 && std::isupper(c) && (std::islower(before) || std::isdigit(before))) name += '_';
    name += static_cast<char>(std::toupper(c));
  }
  return name;
}

bool LoadLayeredJson(const std::filesystem::path& assetRoot, const std::string& name, const std::string& envPrefix,
                     Json& out) {
  // Overwrites `out` in any case; when the function returns false it holds a JSON null.
  out = ReadObject(assetRoot / (name + ".json"));
  if (!out.is_object()) {
    Log::Warning("settings file missing or unreadable: " + name + ".json");
    return false;
  }
  const Json local = ReadObject(assetRoot / (name + ".local.json"));
  // Merges the top level only. A nested object in the local file replaces the shipped one whole:
  // {"a":{"x":3}} over {"a":{"x":1,"y":2}} drops "y".
  if (local.is_object()) out.update(local);
  // Runs after the merge, so keys that only the local file brings in can be overridden as well.
  for (auto& [key, value] : out.items()) {
    const std::string variable = envPrefix + UpperSnakeCase(key);
    const char* text = std::getenv(variable.c_str());
    if (text && !FromText(text, value)) Log::Warning("unusable value in " + variable + ", ignored");
  }
  return true;
}
