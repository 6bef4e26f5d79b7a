/*
 * Turns JSON text into checked values and, where something does not fit, into messages that say
 * where and why. Parse builds the tree once while watching its depth; if the text turns out not to
 * be JSON, ParseAny sends it through WhereItFails, a second pass that builds nothing and finds the
 * reason. The Read overloads check type and range before they write, and ObjectReader collects
 * their problems instead of stopping. IsOutOfRange and IsTooDeep recognise a problem by its
 * wording, so the messages share two constants with them.
 */
#include "engine/resources/JsonReader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace JsonReader {
namespace {

using Json = nlohmann::json;

// Values are never part of a message: settings and service answers hold secrets.
constexpr std::string_view kOutOfRange = "out of range";
const std::string kTooDeep = "nested deeper than " + std::to_string(maxDepth) + " levels";

// Follows a failed parse event by event, only to say where in the document it stopped.
class WhereItFails : public nlohmann::json_sax<Json> {
 public:
  std::string problem;
  bool outOfRange = false;

  std::string Path() const {
    std::string path;
    // Goes from the outermost level inwards: an object at key dataArray, a list with count 4 and
    // an object at key baseincome give dataArray[3].baseincome. Each list must have counted an
    // element, or count - 1 would wrap around; that holds after a number overflow, the one case in
    // which ParseAny shows the path.
    for (const Level& level : levels) {
      if (level.array) {
        path += "[" + std::to_string(level.count - 1) + "]";
      } else if (!level.key.empty()) {
        if (!path.empty()) path += '.';
        path += level.key;
      }
    }
    return path;
  }

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t&) override { return Value(); }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(false); }
  bool key(string_t& name) override {
    levels.back().key = name;
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(true); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    if (error.id == 406) {
      Value();  // the number that overflowed is the element the path must name
      problem = "a number " + std::string(kOutOfRange) + "";
      outOfRange = true;
    } else {
      std::string what = error.what();
      // Drops the library's own prefix in square brackets and keeps the readable part.
      if (const size_t cut = what.find("] "); cut != std::string::npos) what.erase(0, cut + 2);
      // The parser quotes what it last read, which may be part of a secret.
      if (const size_t quote = what.find("; last read"); quote != std::string::npos) what.erase(quote);
      problem = "not valid JSON (" + what + ")";
    }
    return false;
  }

 private:
  struct Level {
    bool array = false;
    size_t count = 0;  // elements started so far, for an array
    std::string key;   // the member being read, for an object
  };

  // A value starts: in an array it is the next element.
  bool Value() {
    if (!levels.empty() && levels.back().array) ++levels.back().count;
    return true;
  }
  bool Open(bool array) {
    // Counted in the parent before the new level is pushed; afterwards levels.back() would be the
    // new list, which would start with an element it does not have.
    Value();
    levels.push_back({array, 0, {}});
    return true;
  }
  bool Close() {
    levels.pop_back();
    return true;
  }

  std::vector<Level> levels;
};

std::string Join(std::string_view path, std::string_view key) {
  if (path.empty()) return std::string(key);
  return std::string(path) + "." + std::string(key);
}

// Parses in one pass; a list or object below maxDepth is skipped rather than built, and
// `tooDeep` says so. nlohmann's parser itself keeps its levels in a vector, not on the stack.
template <class AnyJson>
bool ParseWithinDepth(std::string_view text, AnyJson& out, bool& tooDeep) {
  tooDeep = false;
  const auto withinDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t event, AnyJson&) {
    // The outermost list or object opens at depth 0, so 64 levels inside one another pass and the
    // 65th, at depth 64, sets tooDeep. From then on the callback refuses everything, so nothing
    // more is kept.
    const bool opens =
        event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start;
    if (opens && depth >= maxDepth) tooDeep = true;
    return !tooDeep;
  };
  // The last argument turns parse exceptions into a discarded value. A refusal by the callback is
  // no syntax error and need not show in the result, hence the separate flag. On failure `out`
  // loses its earlier value: it is null when too deep and discarded for bad text.
  out = AnyJson::parse(text, withinDepth, false);
  if (tooDeep) out = AnyJson();
  return !tooDeep && !out.is_discarded();
}

template <class AnyJson>
bool ParseAny(std::string_view text, std::string_view file, AnyJson& out, std::string& problem) {
  bool tooDeep = false;
  if (ParseWithinDepth(text, out, tooDeep)) return true;
  problem = std::string(file);
  if (tooDeep) {
    problem += ": " + kTooDeep;
    return false;
  }
  WhereItFails sax;
  Json::sax_parse(text, &sax);
  const std::string path = sax.Path();
  problem = std::string(file);
  if (!path.empty() && sax.outOfRange) problem += ", field " + path;
  problem += ": " + (sax.problem.empty() ? std::string("not valid JSON") : sax.problem);
  return false;
}

}  // namespace

bool Parse(std::string_view text, std::string_view file, Json& out, std::string& problem) {
  return ParseAny(text, file, out, problem);
}

bool Parse(std::string_view text, std::string_view file, nlohmann::ordered_json& out, std::string& problem) {
  return ParseAny(text, file, out, problem);
}

// Also works on a longer message that embeds the one from Parse or Read, such as ObjectReader's. A
// new range message must therefore contain kOutOfRange.
bool IsOutOfRange(std::string_view problem) { return problem.find(kOutOfRange) != std::string_view::npos; }

bool IsTooDeep(std::string_view problem) { return problem.find(kTooDeep) != std::string_view::npos; }

std::string Describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::string: return "text";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "a whole number";
    case Json::value_t::number_float: return "a number with a fraction";
    case Json::value_t::boolean: return "true/false";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    case Json::value_t::null: return "null";
    default: return "nothing readable";
  }
}

// The result points into `json`, so it can be used only while that value lives and is not changed.
const Json* Member(const Json& json, std::string_view key) {
  if (!json.is_object()) return nullptr;
  const auto it = json.find(key);
  return it == json.end() || it->is_null() ? nullptr : &*it;
}

bool Read(const Json& value, int& out, std::string& problem) {
  if (!value.is_number()) {
    problem = "expected a whole number, found " + Describe(value);
    return false;
  }
  // A fraction is refused rather than rounded: 3.5 differs from its floor 3, while 3.0 goes on to
  // the range check.
  if (value.is_number_float() && std::floor(value.get<double>()) != value.get<double>()) {
    problem = "expected a whole number, found " + Describe(value);
    return false;
  }
  // Unsigned is tested first because is_number_integer is true for it as well, and a huge value
  // read as int64_t could come out negative. For example 3000000000 is parsed as unsigned, exceeds
  // 2147483647 and is refused. This must precede the cast below: converting a double outside int's
  // range is undefined.
  const bool fits = value.is_number_unsigned()  ? value.get<uint64_t>() <= uint64_t{std::numeric_limits<int>::max()}
                    : value.is_number_integer() ? value.get<int64_t>() >= std::numeric_limits<int>::min() &&
                                                      value.get<int64_t>() <= std::numeric_limits<int>::max()
                                                : value.get<double>() >= std::numeric_limits<int>::min() &&
                                                      value.get<double>() <= std::numeric_limits<int>::max();
  if (!fits) {
    problem = std::string(kOutOfRange) + " for a whole number";
    return false;
  }
  out = value.is_number_float() ? static_cast<int>(value.get<double>()) : static_cast<int>(value.get<int64_t>());
  return true;
}

bool Read(const Json& value, float& out, std::string& problem) {
  if (!value.is_number()) {
    problem = "expected a number, found " + Describe(value);
    return false;
  }
  const double number = value.get<double>();
  // Checked while still a double: 1e39 is a valid double but exceeds the largest float, about
  // 3.4e38, and narrowing it would be undefined.
  if (std::abs(number) > std::numeric_limits<float>::max()) {
    problem = std::string(kOutOfRange) + " for a number";
    return false;
  }
  out = static_cast<float>(number);
  return true;
}

bool Read(const Json& value, bool& out, std::string& problem) {
  if (!value.is_boolean()) {
    problem = "expected true/false, found " + Describe(value);
    return false;
  }
  out = value.get<bool>();
  return true;
}

bool Read(const Json& value, std::string& out, std::string& problem) {
  if (!value.is_string()) {
    problem = "expected text, found " + Describe(value);
    return false;
  }
  out = value.get<std::string>();
  return true;
}

bool Read(const Json& value, std::vector<int>& out, std::string& problem) {
  if (!value.is_array()) {
    problem = "expected a list of whole numbers, found " + Describe(value);
    return false;
  }
  // Collected aside so that a bad item, even the last one, leaves `out` untouched; the first bad
  // item refuses the whole list.
  std::vector<int> numbers;
  for (const Json& item : value) {
    int number = 0;
    if (!Read(item, number, problem)) {
      problem += " in the list";
      return false;
    }
    numbers.push_back(number);
  }
  out = std::move(numbers);
  return true;
}

bool Read(const Json& value, std::map<std::string, std::string>& out, std::string& problem) {
  if (!value.is_object()) {
    problem = "expected an object of texts, found " + Describe(value);
    return false;
  }
  std::map<std::string, std::string> texts;
  for (const auto& [key, item] : value.items()) {
    if (!Read(item, texts[key], problem)) {
      problem += " at " + key;
      return false;
    }
  }
  out = std::move(texts);
  return true;
}

// Keeps a reference to `object`, not a copy, so the JSON value must outlive the reader and a
// temporary must not be passed.
ObjectReader::ObjectReader(const Json& object, std::string where, std::string path)
    : object(object), where(std::move(where)), path(std::move(path)) {}

const Json* ObjectReader::Object(std::string_view key) const {
  const Json* member = Member(object, key);
  return member && member->is_object() ? member : nullptr;
}

std::string ObjectReader::PathOf(std::string_view key) const { return Join(path, key); }

void ObjectReader::Report(std::string_view key, const std::string& why) {
  found.push_back(where + ", field " + PathOf(key) + ": " + why);
}

void ObjectReader::Fill(std::string_view key, const Json& value, std::string& field) {
  // Applies to std::string fields only; the texts of a map and the names of an Enum go straight to
  // Read and must be text. 42 becomes "42", but 42.0 is stored as a float and is reported.
  if (numbersAsText && value.is_number_integer()) {
    field = value.dump();
    return;
  }
  std::string why;
  if (!Read(value, field, why)) Report(key, why);
}

}  // namespace JsonReader
