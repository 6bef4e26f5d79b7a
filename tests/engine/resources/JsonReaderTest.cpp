/*
 * Feeds JSON to JsonReader and checks both the values it delivers and the wording of its problems.
 * Parse turns text into a tree and refuses invalid text, numbers out of range and nesting that is
 * too deep. Read and ObjectReader then move parsed values into typed variables; a value that does
 * not fit leaves its variable alone and adds a problem naming the place. Most tests are tables or
 * single documents in which each refusal has its expected message.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/JsonReader.h"

namespace {

using nlohmann::json;

// The expected problem is compared only over its own length, so it may be just the start of the
// message. An empty one matches anything, which is why the result of Parse is checked separately.
struct ParseCase {
  std::string text;
  std::string problem;  // empty: the text parses
};

TEST(JsonReader, ParseNamesTheFileAndWhereANumberOverflows) {
  // 7e777 is correct JSON but too large for a double. List positions count from zero, and a number
  // at the top level has no path, so its message names only the file. The last case runs to the
  // closing bracket: the text last read, which the library normally adds to its error, must not
  // appear in the message.
  const std::vector<ParseCase> cases{
      {R"({"a": 1})", ""},
      {R"({"dataArray": [{"id": 1}, {"id": 2, "baseincome": 7e777}]})",
       "t.json, field dataArray[1].baseincome: a number out of range"},
      {R"({"a": {"b": [1, [2, -1e400]]}})", "t.json, field a.b[1][1]: a number out of range"},
      {"7e777", "t.json: a number out of range"},
      {R"({"a": 1,})", "t.json: not valid JSON (parse error at line 1, column 9"},
      {"", "t.json: not valid JSON ("},
      {R"({"key": "s3cret)", "t.json: not valid JSON (parse error at line 1, column 16: syntax error while parsing "
                             "value - invalid string: missing closing quote)"},
  };
  for (const ParseCase& c : cases) {
    json out;
    std::string problem;
    EXPECT_EQ(JsonReader::Parse(c.text, "t.json", out, problem), c.problem.empty()) << c.text;
    EXPECT_EQ(problem.substr(0, c.problem.size()), c.problem) << c.text;
    EXPECT_EQ(JsonReader::IsOutOfRange(problem), c.problem.find("out of range") != std::string::npos) << c.text;
  }
}

// Nested(2) gives [[1]]; a number as the inner text adds no level, while {} adds one.
std::string Nested(int levels, const std::string& inner = "1") {
  return std::string(levels, '[') + inner + std::string(levels, ']');
}

// Whatever the text, nothing deeper than maxDepth is built, so nothing that walks the tree
// afterwards can exhaust the stack.
TEST(JsonReader, ParseRefusesNestingDeeperThanTheLimit) {
  const std::string tooDeep = "t.json: nested deeper than 64 levels";
  // Objects and lists count alike: one object, 62 lists and the inner {} make exactly 64 levels
  // and pass, and one list more is refused. 64 opening brackets alone stay within the limit, so
  // they fail as invalid JSON instead.
  const std::vector<ParseCase> cases{
      {Nested(64), ""},
      {R"({"a":)" + Nested(62, "{}") + "}", ""},
      {Nested(65), tooDeep},
      {R"({"a":)" + Nested(63, "{}") + "}", tooDeep},
      {R"({"ok":[1,2],"deep":)" + Nested(100000) + "}", tooDeep},
      {Nested(100000, "1,"), tooDeep},  // broken too, but the depth is what stops the reading
      {std::string(100000, '['), tooDeep},
      {std::string(64, '['), "t.json: not valid JSON ("},
  };
  for (const ParseCase& c : cases) {
    for (const bool ordered : {false, true}) {
      std::string problem;
      bool parsed = false;
      if (ordered) {
        nlohmann::ordered_json out;
        parsed = JsonReader::Parse(c.text, "t.json", out, problem);
      } else {
        json out;
        parsed = JsonReader::Parse(c.text, "t.json", out, problem);
        if (parsed) {
          // Writing the tree out and parsing it again must give an equal tree, which shows that
          // the accepted text was built into a sound one.
          EXPECT_EQ(json::parse(out.dump()), out);
        }
      }
      // Some cases are over 100000 characters long, so a failure prints only the first 80.
      EXPECT_EQ(parsed, c.problem.empty()) << c.text.substr(0, 80);
      EXPECT_EQ(problem.substr(0, c.problem.size()), c.problem) << c.text.substr(0, 80);
      EXPECT_EQ(JsonReader::IsTooDeep(problem), c.problem == tooDeep) << c.text.substr(0, 80);
    }
  }
}

// The starting values differ from what the document offers, so a field that was wrongly
// overwritten shows up.
struct Record {
  int count = -1;
  float rate = -1;
  bool on = false;
  std::string name = "default";
  std::vector<int> ids{9};
  std::map<std::string, std::string> urls;
};

TEST(JsonReader, EveryFieldThatDoesNotFitKeepsItsValueAndIsNamed) {
  // 1e300 fits a double but not a float, so it parses and is refused only when read into rate.
  const json doc = json::parse(R"({"count": 3.5, "rate": 1e300, "on": 1, "name": 12, "ids": [1, 2.5],
                                   "urls": {"a": 1}, "extra": true})");
  Record record;
  JsonReader::ObjectReader in(doc, "f.json", "outer");
  in.Field("count", record.count).Field("rate", record.rate).Field("on", record.on).Field("name", record.name);
  // A key absent from the document is no problem, and neither is "extra", which nobody asks for.
  in.Field("ids", record.ids).Field("urls", record.urls).Field("missing", record.count);
  EXPECT_EQ(in.problems(), (std::vector<std::string>{
                               "f.json, field outer.count: expected a whole number, found a number with a fraction",
                               "f.json, field outer.rate: out of range for a number",
                               "f.json, field outer.on: expected true/false, found a whole number",
                               "f.json, field outer.name: expected text, found a whole number",
                               "f.json, field outer.ids: expected a whole number, found a number with a fraction in the list",
                               "f.json, field outer.urls: expected text, found a whole number at a",
                           }));
  EXPECT_EQ(record.count, -1);
  EXPECT_EQ(record.rate, -1);
  EXPECT_EQ(record.name, "default");
  // One bad element refuses the whole list: the 1 that did fit is not kept either.
  EXPECT_EQ(record.ids, std::vector<int>{9});
  EXPECT_TRUE(record.urls.empty());
}

TEST(JsonReader, WholeNumbersFitOnlyWithinTheirRange) {
  struct Case {
    std::string text;
    bool fits;
    int value;
  };
  // Both ends of the int range and the first value beyond each. 3.0 counts as whole because its
  // fraction is zero. 18446744073709551615 is the largest unsigned 64-bit number and would turn
  // into -1 if simply cut down to an int.
  for (const Case& c : std::vector<Case>{{"2147483647", true, 2147483647},
                                         {"-2147483648", true, -2147483648},
                                         {"3.0", true, 3},
                                         {"2147483648", false, 0},
                                         {"-2147483649", false, 0},
                                         {"18446744073709551615", false, 0},
                                         {"1e10", false, 0}}) {
    int value = 0;
    std::string problem;
    EXPECT_EQ(JsonReader::Read(json::parse(c.text), value, problem), c.fits) << c.text;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(problem.find("out of range for a whole number") != std::string::npos, !c.fits) << problem;
  }
}

enum class Colour { Red, Blue };
// An empty result is how the lookup tells Enum that a name is unknown.
std::optional<Colour> ColourFromName(std::string_view name) {
  if (name == "Red") return Colour::Red;
  if (name == "Blue") return Colour::Blue;
  return std::nullopt;
}

TEST(JsonReader, ServiceCodesAndEnumNames) {
  const json doc = json::parse(R"({"code": 100, "msg": "ok", "colour": "Blue", "other": "Green"})");
  std::string code, msg;
  Colour colour = Colour::Red, other = Colour::Red;
  JsonReader::ObjectReader in(doc, "answer");
  // Set before the fields are read. Without it a number meant for a string is a problem, as "name"
  // shows in the test above.
  in.numbersAsText = true;
  in.Field("code", code).Field("msg", msg).Enum("colour", colour, ColourFromName).Enum("other", other, ColourFromName);
  EXPECT_EQ(code, "100");
  EXPECT_EQ(msg, "ok");
  EXPECT_EQ(colour, Colour::Blue);
  EXPECT_EQ(other, Colour::Red);
  // The unknown name is quoted in the problem, and the variable keeps its earlier Red.
  EXPECT_EQ(in.problems(), std::vector<std::string>{"answer, field other: \"Green\" is not a known name"});
}

}  // namespace
