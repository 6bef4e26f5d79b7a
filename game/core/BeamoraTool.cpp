/*
 * Maps prop, mission and bot types to pictures and colours held in public fields, and turns a
 * saved slot string into a map. FillDefaults assigns the fields; the lookups return copies of what
 * the fields hold at that moment, so they need the fields set first. The slot reader and the
 * light-source order are static and use no fields. The reader cuts its text with Split, first at
 * '|' and then at ',', and converts the first three fields of a piece with ReadInt.
 */
#include "game/core/BeamoraTool.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/LevelLimit.h"

namespace {

Sprite Art(std::string_view folder, std::string_view name) {
  return Sprite{"Sprites/" + std::string(folder) + "/" + std::string(name)};
}

// Glowing hues spread around the colour wheel so the five prop kinds never look alike on the
// dark board, and each beam keeps the colour of the last prop it passed.
constexpr Color kElectricCyan{0.20f, 0.86f, 1.00f, 1.00f};
constexpr Color kHotMagenta{1.00f, 0.28f, 0.72f, 1.00f};
constexpr Color kAcidLime{0.62f, 1.00f, 0.28f, 1.00f};
constexpr Color kSunAmber{1.00f, 0.64f, 0.16f, 1.00f};
constexpr Color kUltraViolet{0.66f, 0.42f, 1.00f, 1.00f};

// The first four tint the effect bots' icons; kWhite is the fallback that GetBotsIconColor returns
// for other bots.
constexpr Color kSkyBlue{0.40f, 0.78f, 1.00f, 1.00f};
constexpr Color kMint{0.42f, 0.96f, 0.62f, 1.00f};
constexpr Color kGold{1.00f, 0.84f, 0.30f, 1.00f};
constexpr Color kCoral{1.00f, 0.48f, 0.36f, 1.00f};
constexpr Color kWhite{1.00f, 1.00f, 1.00f, 1.00f};

// Empty parts are kept, so "1,7,2|" cut at '|' gives "1,7,2" and "", and an empty text gives one
// empty part. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Outer blanks are dropped, then the whole field must be one number: " 12 " reads as 12, while
// "12x", "+5", an empty field or a number too large for an int fails.
bool ReadInt(std::string_view field, int& value) {
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  while (!field.empty() && field.back() == ' ') field.remove_suffix(1);
  // A view has no terminating zero, so the end is passed explicitly to keep the number from
  // running into the next field.
  const char* end = field.data() + field.size();
  const auto [last, error] = std::from_chars(field.data(), end, value);
  return error == std::errc{} && last == end && !field.empty();
}

}  // namespace

// Overwrites every picture and colour field, so a scene that wants its own values for some of them
// must set those after this call.
void BeamoraTool::FillDefaults() {
  propImage_Add = Art("Prop", "Add");
  propImage_Multi = Art("Prop", "Multi");
  propImage_AddMulti = Art("Prop", "AddMulti");
  propImage_ReduceMulti = Art("Prop", "ReduceMulti");
  propImage_Scatte = Art("Prop", "Scatte");

  propColor_Add = kElectricCyan;
  propColor_Multi = kHotMagenta;
  propColor_AddMulti = kAcidLime;
  propColor_ReduceMulti = kSunAmber;
  propColor_Scatte = kUltraViolet;

  handBookImage_Add = Art("HandBook", "Add");
  handBookImage_Multi = Art("HandBook", "Multi");
  handBookImage_AddMulti = Art("HandBook", "AddMulti");
  handBookImage_ReduceMulti = Art("HandBook", "ReduceMulti");
  handBookImage_Scatte = Art("HandBook", "Scatte");

  missionIcon_NewPropCount = Art("Mission", "NewPropCount");
  missionIcon_MegreTimes = Art("Mission", "MegreTimes");
  missionIcon_LaunchLightCount = Art("Mission", "LaunchLightCount");
  missionIcon_GoldCount = Art("Mission", "GoldCount");
  missionIcon_ScatteLightTimes = Art("Mission", "ScatteLightTimes");
  missionIcon_ReflectLightTimes = Art("Mission", "ReflectLightTimes");
  missionIcon_Level = Art("Mission", "Level");

  botsIcon_MoveSpeed = Art("Bots", "MoveSpeed");
  botsIcon_CreateSpeed = Art("Bots", "CreateSpeed");
  botsIcon_BaseInCome = Art("Bots", "BaseInCome");
  botsIcon_FinalInCome = Art("Bots", "FinalInCome");

  botsIconColor_MoveSpeed = kSkyBlue;
  botsIconColor_CreateSpeed = kMint;
  botsIconColor_BaseInCome = kGold;
  botsIconColor_FinalInCome = kCoral;
}

Sprite BeamoraTool::GetPropImage(PropType pt) const {
  switch (pt) {
    case PropType::Add: return propImage_Add;
    case PropType::Multi: return propImage_Multi;
    case PropType::AddMulti: return propImage_AddMulti;
    case PropType::ReduceMulti: return propImage_ReduceMulti;
    case PropType::Scatte: return propImage_Scatte;
  }
  // Reached only by a value outside the enumeration, such as one cast from an integer. Leaving out
  // a default case lets compilers warn when a new prop type has no picture.
  return {};
}

Color BeamoraTool::GetPropColor(PropType pt) const {
  switch (pt) {
    case PropType::Add: return propColor_Add;
    case PropType::Multi: return propColor_Multi;
    case PropType::AddMulti: return propColor_AddMulti;
    case PropType::ReduceMulti: return propColor_ReduceMulti;
    case PropType::Scatte: return propColor_Scatte;
  }
  // A colour has no empty state like a picture's, so an unknown type borrows a real one.
  return propColor_Add;
}

Sprite BeamoraTool::GetHandBookImage(PropType pt) const {
  switch (pt) {
    case PropType::Add: return handBookImage_Add;
    case PropType::Multi: return handBookImage_Multi;
    case PropType::AddMulti: return handBookImage_AddMulti;
    case PropType::ReduceMulti: return handBookImage_ReduceMulti;
    case PropType::Scatte: return handBookImage_Scatte;
  }
  return {};
}

Sprite BeamoraTool::GetMissionIcon(MissionType mt) const {
  switch (mt) {
    case MissionType::NewPropCount: return missionIcon_NewPropCount;
    case MissionType::MegreTimes: return missionIcon_MegreTimes;
    case MissionType::LaunchLightCount: return missionIcon_LaunchLightCount;
    case MissionType::GoldCount: return missionIcon_GoldCount;
    case MissionType::ScatteLightTimes: return missionIcon_ScatteLightTimes;
    case MissionType::ReflectLightTimes: return missionIcon_ReflectLightTimes;
    case MissionType::Level: return missionIcon_Level;
  }
  return {};
}

Sprite BeamoraTool::GetBotsIcon(BotsType bt) const {
  switch (bt) {
    case BotsType::MoveSpeed: return botsIcon_MoveSpeed;
    case BotsType::CreateSpeed: return botsIcon_CreateSpeed;
    case BotsType::BaseInCome: return botsIcon_BaseInCome;
    case BotsType::FinalInCome: return botsIcon_FinalInCome;
    // The default case is needed here because BotsType also has the prop bots, which have no icon
    // field.
    default: return {};
  }
}

Color BeamoraTool::GetBotsIconColor(BotsType bt) const {
  switch (bt) {
    case BotsType::MoveSpeed: return botsIconColor_MoveSpeed;
    case BotsType::CreateSpeed: return botsIconColor_CreateSpeed;
    case BotsType::BaseInCome: return botsIconColor_BaseInCome;
    case BotsType::FinalInCome: return botsIconColor_FinalInCome;
    default: return kWhite;
  }
}

// Sources 1 to 5 take positions 2, 1, 3, 0 and 4: the middle, then its left and right neighbours
// in index order, then the two ends. The fallback 0 is also the fourth source's position, so the
// result alone does not reveal a bad count.
int BeamoraTool::GetLightSourcePosIndex(int lightCount) {
  switch (lightCount) {
    case 1: return 2;
    case 2: return 1;
    case 3: return 3;
    case 4: return 0;
    case 5: return 4;
    default: return 0;
  }
}

std::map<int, SlotInfo> BeamoraTool::AnalysisSlotInfo(const std::string& slotInfo) {
  std::map<int, SlotInfo> slots;
  for (std::string_view piece : Split(slotInfo, '|')) {
    // A text ending in '|' yields an empty last piece, which is normal and gets no warning.
    if (piece.empty()) continue;
    const std::vector<std::string_view> fields = Split(piece, ',');
    int slot = 0;
    int propId = 0;
    int level = 0;
    // The size test must come first, since the reads after it index fields 0 to 2.
    if (fields.size() < 3 || !ReadInt(fields[0], slot) || !ReadInt(fields[1], propId) ||
        !ReadInt(fields[2], level)) {
      Log::Warning("slot string: skipped the entry \"" + std::string(piece) + "\", not three integers");
      continue;
    }
    // Only the upper bound is applied here. Levels below 1, unknown prop ids and negative slot
    // numbers pass into the map, and PropSlot checks the prop id and level when it places the
    // prop. A level too large for an int has already failed in ReadInt, so that entry is skipped,
    // not capped.
    if (level > maxStoredLevel) {
      Log::Warning("slot string: the entry \"" + std::string(piece) + "\" has a level beyond " +
                   std::to_string(maxStoredLevel) + "; level " + std::to_string(maxStoredLevel) + " is used");
      level = maxStoredLevel;
    }
    // try_emplace leaves an existing entry untouched and reports false, so "3,7,1|3,8,1|" keeps
    // prop 7 in slot 3.
    if (!slots.try_emplace(slot, propId, level).second) {
      Log::Warning("slot string: skipped the entry \"" + std::string(piece) + "\", slot " +
                   std::to_string(slot) + " already read");
    }
  }
  return slots;
}
