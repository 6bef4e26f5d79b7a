/*
 * Assembles the build's settings in layers: defaults, the shipped file, the local file, then the
 * environment. One table of keys and member pointers drives both the file and the environment
 * passes, and the type behind each pointer selects how a value is read. A value that does not fit
 * is reported by key and leaves what the earlier layer set. Current loads the result once and
 * keeps it in a single slot, which SetCurrent can fill instead.
 */
#include "shell/settings/BuildSettings.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resources/JsonReader.h"
#include "engine/resources/Resources.h"
#include "shell/settings/LayeredJson.h"

namespace {

using Json = nlohmann::json;
using TextMap = std::map<std::string, std::string>;
using Member = std::variant<std::string BuildSettings::*, bool BuildSettings::*, int BuildSettings::*,
                            float BuildSettings::*, EChannelType BuildSettings::*, EGameType BuildSettings::*,
                            TextMap BuildSettings::*>;

// Ties a key to the member it fills. The key serves as the JSON name and, in upper snake case, as
// the tail of the environment variable's name.
struct Field {
  const char* key;
  Member member;
};

using S = BuildSettings;
// A setting needs a row here to be read from a file or the environment; keys in a file without a
// row are passed over. The switches inherited from SDKSwitches fit as well, because a pointer to a
// base member converts to one of BuildSettings.
const std::vector<Field>& Fields() {
  static const std::vector<Field> fields{
      {"channel", &S::channel},
      {"gameType", &S::gameType},
      {"identifier", &S::identifier},
      {"showVersion", &S::showVersion},
      {"curVersion", &S::curVersion},
      {"isDebug", &S::isDebug},
      {"offline", &S::offline},
      {"TopOn", &S::TopOn},
      {"Analytics", &S::Analytics},
      {"HYKB", &S::HYKB},
      {"Game4399", &S::Game4399},
      {"TapTap", &S::TapTap},
      {"Admob", &S::Admob},
      {"AdmobTest", &S::AdmobTest},
      {"tapAdn", &S::tapAdn},
      {"useThanks", &S::useThanks},
      {"thankShowAdCount", &S::thankShowAdCount},
      {"firstScene", &S::firstScene},
      {"logoDurTime", &S::logoDurTime},
      {"logoNextScene", &S::logoNextScene},
      {"mainScene", &S::mainScene},
      {"splashVideoUrl", &S::splashVideoUrl},
      {"splashNextScene", &S::splashNextScene},
      {"screenshotPrefix", &S::screenshotPrefix},
      {"externalStorageRoot", &S::externalStorageRoot},
      {"giftUrl", &S::giftUrl},
      {"activityKeyUrl", &S::activityKeyUrl},
      {"checkUpdateUrl", &S::checkUpdateUrl},
      {"privacyUrl", &S::privacyUrl},
      {"privacyGlobalUrl", &S::privacyGlobalUrl},
      {"userAgreementUrl", &S::userAgreementUrl},
      {"ageTipUrls", &S::ageTipUrls},
      {"marketUrl", &S::marketUrl},
      {"qqGroupUrl", &S::qqGroupUrl},
      {"bilibiliUrl", &S::bilibiliUrl},
      {"xiaohongshuUrl", &S::xiaohongshuUrl},
      {"hykbDeveloperUrl", &S::hykbDeveloperUrl},
      {"googlePlayDeveloperUrl", &S::googlePlayDeveloperUrl},
      {"tapTapDeveloperUrl", &S::tapTapDeveloperUrl},
      {"nonceStr", &S::nonceStr},
      {"versionKey", &S::versionKey},
      {"keyTag", &S::keyTag},
      {"editorDeviceId", &S::editorDeviceId},
      {"hykbSecure", &S::hykbSecure},
      {"hykbGameIds", &S::hykbGameIds},
  };
  return fields;
}

void WarnBadValue(std::string_view source, const char* key) {
  Log::Warning(std::string("build settings: ") + std::string(source) + " has an unusable value for " + key);
}

// An unknown name leaves `out` untouched, so the value of the earlier layer stays.
template <class E>
bool ReadEnumName(const std::string& text, E& out) {
  const auto value = EnumFromName<E>(text);
  if (value) out = *value;
  return value.has_value();
}

/// Applies one JSON value; false with `problem` set when it does not fit the field.
bool ApplyJson(BuildSettings& s, const Member& member, const Json& value, std::string& problem) {
  return std::visit(
      [&](auto ptr) -> bool {
        using T = std::remove_reference_t<decltype(s.*ptr)>;
        // The branch is chosen at compile time because each member type gets its own copy of this
        // lambda, and the enum lookup must not be compiled for strings, numbers or maps. Enums are
        // written in the file by name, not by number.
        if constexpr (std::is_enum_v<T>) {
          std::string name;
          return JsonReader::Read(value, name, problem) && ReadEnumName(name, s.*ptr);
        } else {
          return JsonReader::Read(value, s.*ptr, problem);
        }
      },
      member);
}

// Accepts exactly these four texts; "TRUE", "yes" or an empty text gives no value and ends as a
// warning.
std::optional<bool> ParseBool(const std::string& text) {
  if (text == "1" || text == "true") return true;
  if (text == "0" || text == "false") return false;
  return std::nullopt;
}

/// Applies one environment text; false when it does not parse for the field.
bool ApplyText(BuildSettings& s, const Member& member, const std::string& text) {
  return std::visit(
      [&](auto ptr) -> bool {
        using T = std::remove_reference_t<decltype(s.*ptr)>;
        if constexpr (std::is_same_v<T, bool>) {
          const auto b = ParseBool(text);
          if (b) s.*ptr = *b;
          return b.has_value();
        } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
          // Numbers go through the JSON path so that they meet the same checks as in a file: "12"
          // for curVersion is applied, "twelve" is refused. `problem` is dropped here, so a number
          // out of range in a variable is only warned about and never becomes an error of the
          // build.
          Json parsed;
          std::string problem;
          return JsonReader::Parse(text, "", parsed, problem) && ApplyJson(s, member, parsed, problem);
        } else if constexpr (std::is_same_v<T, std::string>) {
          // Any text fits, even an empty one, so a variable that is set but empty clears the
          // string.
          s.*ptr = text;
          return true;
        } else if constexpr (std::is_same_v<T, TextMap>) {
          // Maps come from the JSON files alone; a variable named after one is refused and warned
          // about.
          return false;
        } else {
          return ReadEnumName(text, s.*ptr);
        }
      },
      member);
}

// A number out of range is an error of the build (`error`); any other unusable value or file
// is warned about and leaves the defaults.
void ApplyFile(BuildSettings& s, const std::filesystem::path& path, bool required, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // Only the shipped file is expected to exist; a missing local file is normal and passes
    // silently.
    if (required) Log::Warning("build settings: " + path.filename().string() + " not found, defaults apply");
    return;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string file = "settings/" + path.filename().string();
  Json doc;
  std::string problem;
  // An empty `problem` at this point means that the text parsed but its top level is not an
  // object, which is why the warning below supplies its own wording.
  if (!JsonReader::Parse(text, file, doc, problem) || !doc.is_object()) {
    // A number out of range found while parsing costs the whole file, not one field, and replaces
    // an error left by the file before it.
    if (JsonReader::IsOutOfRange(problem)) error = problem;
    else Log::Warning("build settings: " + (problem.empty() ? file + " is not a JSON object" : problem) + "; ignored");
    return;
  }
  for (const Field& field : Fields()) {
    const Json* value = JsonReader::Member(doc, field.key);
    // A key that is not found keeps the value from the layer before, which is what lets the local
    // file hold any subset.
    if (!value || ApplyJson(s, field.member, *value, problem)) continue;
    // The first such field is the one reported, across both files. The loop goes on, so the
    // remaining fields are still applied and each bad one gets its warning.
    if (JsonReader::IsOutOfRange(problem) && error.empty()) {
      error = file + ", field " + field.key + ": " + problem;
    }
    WarnBadValue(path.filename().string(), field.key);
  }
}

// Runs over the same table as the files. With BEAMORA_CUR_VERSION=12, the row curVersion becomes
// 12 whatever the files said; an unset variable changes nothing.
void ApplyEnvironment(BuildSettings& s) {
  for (const Field& field : Fields()) {
    const std::string name = "BEAMORA_" + UpperSnakeCase(field.key);
    const char* value = std::getenv(name.c_str());
    if (value && !ApplyText(s, field.member, value)) WarnBadValue(name, field.key);
  }
}

// The settings of this run stay one object, so references handed out earlier follow a
// replacement.
struct CurrentSettings {
  BuildSettings settings;
  bool loaded = false;
};

// The slot is created on the first call, so it is ready even for code that asks during static
// initialization.
CurrentSettings& CurrentSlot() {
  static CurrentSettings current;
  return current;
}

}  // namespace

BuildSettings BuildSettings::Load(const std::filesystem::path& assetRoot, std::string& error) {
  BuildSettings s;
  // ApplyFile records a field's error only while `error` is empty, so text left over from the
  // caller would hide a new one.
  error.clear();
  ApplyFile(s, assetRoot / "settings/BuildSettings.json", true, error);
  ApplyFile(s, assetRoot / "settings/BuildSettings.local.json", false, error);
  ApplyEnvironment(s);
  return s;
}

// For callers that must go on regardless: the error becomes a warning and the settings that could
// be read are returned.
BuildSettings BuildSettings::Load(const std::filesystem::path& assetRoot) {
  std::string error;
  BuildSettings s = Load(assetRoot, error);
  if (!error.empty()) Log::Warning("build settings: " + error);
  return s;
}

const BuildSettings& BuildSettings::Current() {
  CurrentSettings& slot = CurrentSlot();
  if (!slot.loaded) {
    slot.settings = Load(Resources::DefaultRoot());
    // Set after the load, so a load that throws is tried again on the next call.
    slot.loaded = true;
  }
  return slot.settings;
}

// Copies into the existing slot, so references from Current stay valid and show the new values.
// Marking it loaded keeps a later Current from reading the files over them.
void BuildSettings::SetCurrent(const BuildSettings& settings) {
  CurrentSettings& slot = CurrentSlot();
  slot.settings = settings;
  slot.loaded = true;
}
