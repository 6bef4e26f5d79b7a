#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The one way the game reads JSON (tables, settings, the catalogue, SDK ids, service answers)
/// into plain records. Nothing here throws: bad syntax, a number no double holds (7e777) and a
/// value of the wrong type or beyond its field's range become a message naming the file, the
/// path inside it and the field.
namespace JsonReader {

/// The deepest nesting of lists and objects read. The game's own files and the services'
/// answers nest a few levels; the limit keeps everything that walks a parsed tree (redaction,
/// dump, comparison) on a short stack whatever an answer holds.
inline constexpr int maxDepth = 64;

/// Parses `text`, read from `file`. False with `problem` set when it is not JSON or nests
/// deeper than maxDepth, for example
/// "data/LevelDB.json, field dataArray[3].baseincome: a number out of range".
/// Messages never quote a value: settings and service answers hold secrets.
bool Parse(std::string_view text, std::string_view file, nlohmann::json& out, std::string& problem);
/// The same into an object that keeps its members in the order of the text.
bool Parse(std::string_view text, std::string_view file, nlohmann::ordered_json& out, std::string& problem);

/// Whether a problem from Parse or Read is a number beyond what a double or its field holds,
/// rather than bad syntax or a value of another kind.
bool IsOutOfRange(std::string_view problem);

/// Whether a problem from Parse is nesting deeper than maxDepth.
bool IsTooDeep(std::string_view problem);

/// What a value is, in words ("text", "a whole number").
std::string Describe(const nlohmann::json& value);

/// The member `key` of an object; none when `json` is no object or the member is absent or null.
const nlohmann::json* Member(const nlohmann::json& json, std::string_view key);

/// Reads one value into `out`. False, leaving `out` as it was, with `problem` saying why
/// ("expected a whole number, found text", "out of range for a whole number").
/// A whole number may be written with a zero fraction (3.0).
bool Read(const nlohmann::json& value, int& out, std::string& problem);
bool Read(const nlohmann::json& value, float& out, std::string& problem);
bool Read(const nlohmann::json& value, bool& out, std::string& problem);
bool Read(const nlohmann::json& value, std::string& out, std::string& problem);
bool Read(const nlohmann::json& value, std::vector<int>& out, std::string& problem);
bool Read(const nlohmann::json& value, std::map<std::string, std::string>& out, std::string& problem);

/// Fills a record from one JSON object, field by field. A member that is absent or null leaves
/// its field alone; one that does not fit leaves it alone too and adds a problem
/// "<where>, field <path>: <why>". Keys the record does not ask for are not looked at.
class ObjectReader {
 public:
  /// `where` names the object in messages: a file ("settings/BuildSettings.json") or a part
  /// of one ("data/LevelDB.json row 2 (id 2)"); `path` is the object's own path in the file.
  ObjectReader(const nlohmann::json& object, std::string where, std::string path = {});

  /// Services differ in how they send codes: with this set, a text field also takes a whole
  /// number, as its decimal text.
  bool numbersAsText = false;

  template <class T>
  ObjectReader& Field(std::string_view key, T& field) {
    if (const nlohmann::json* value = Member(object, key)) Fill(key, *value, field);
    return *this;
  }

  /// An enumeration stored as its member name, read through `fromName` (EnumFromName<E>).
  template <class E>
  ObjectReader& Enum(std::string_view key, E& field, std::optional<E> (*fromName)(std::string_view)) {
    const nlohmann::json* value = Member(object, key);
    std::string name, why;
    if (!value) return *this;
    if (!Read(*value, name, why)) Report(key, why);
    else if (const std::optional<E> member = fromName(name)) field = *member;
    else Report(key, "\"" + name + "\" is not a known name");
    return *this;
  }

  /// The member `key` when it is an object, for a nested reader; none otherwise.
  const nlohmann::json* Object(std::string_view key) const;
  /// Whether the object has the member `key` (of any type but null).
  bool Has(std::string_view key) const { return Member(object, key) != nullptr; }
  /// The path of member `key` inside the file, for nested readers ("result", "dataArray[2]").
  std::string PathOf(std::string_view key) const;

  /// Adds a problem about member `key` found by the caller.
  void Report(std::string_view key, const std::string& why);
  const std::vector<std::string>& problems() const { return found; }

 private:
  template <class T>
  void Fill(std::string_view key, const nlohmann::json& value, T& field) {
    std::string why;
    if (!Read(value, field, why)) Report(key, why);
  }
  void Fill(std::string_view key, const nlohmann::json& value, std::string& field);

  const nlohmann::json& object;
  std::string where;
  std::string path;
  std::vector<std::string> found;
};

}  // namespace JsonReader
