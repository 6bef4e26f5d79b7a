/*
 * Ties the shell's enums to their member names in both directions, through one table per enum that
 * ToName and EnumFromName share. The texts are also data: the catalogue's gameType, the age-tip
 * pages and the channel reported on Android are matched against them, so renaming one breaks these
 * matches.
 */
#include "shell/bootstrap/ShellEnums.h"

#include <array>

#include "framework/EnumNames.h"

namespace {

// A name's position is its enum value: GooglePlay is 0 and None, the last, is 12. A new member
// needs its name at the matching position, and the size raised here and in EnumCount.
constexpr std::array<std::string_view, 13> kChannel{
    "GooglePlay", "AppleStore", "HYKB", "CoolApk", "Game4399", "WDJ",      "TapTap",
    "Game7723",   "CCZS",       "TapIO", "MoMoYu", "DYOffical", "None"};

// None sits in the middle, at 18, with Beamora after it at 19, so new titles belong at the end,
// where they shift no existing value.
constexpr std::array<std::string_view, 39> kGame{
    "Glimmerfold",  "Quillbarrow", "Tidemoss",     "Emberlatch",   "Pondrelic",    "Cindertrove",
    "Velvetcog",    "Driftlantern", "Pebblequest", "Saffronreef",  "Wickerstar",   "Frostmarrow",
    "Hollowtune",   "Brambleforge", "Lanternwhisk", "Copperpetal", "Ravelmist",    "Thistlecrown",
    "None",         "Beamora",     "Marrowgate",   "Sprocketfern", "Gildenpuddle", "Nimbusloom",
    "Tinderquay",   "Obsidiplume", "Cobbleshine",  "Murmurvault",  "Zephyrknot",   "Ashenquill",
    "Plumtorch",    "Rustlegrove", "Vesperdune",   "Kindlewharf",  "Mirthcairn",   "Quartzmeadow",
    "Fablecinder",  "Yarnspire",   "Orreryfox"};

constexpr std::array<std::string_view, 3> kTip{"OPEN_URL", "APP_STORE", "QUN"};

}  // namespace

std::string_view ToName(EChannelType v) { return EnumNames::NameOf(kChannel, v); }
std::string_view ToName(EGameType v) { return EnumNames::NameOf(kGame, v); }
std::string_view ToName(ETipType v) { return EnumNames::NameOf(kTip, v); }

template <>
std::optional<EChannelType> EnumFromName<EChannelType>(std::string_view name) {
  return EnumNames::FromName<EChannelType>(kChannel, name);
}
template <>
std::optional<EGameType> EnumFromName<EGameType>(std::string_view name) {
  return EnumNames::FromName<EGameType>(kGame, name);
}
template <>
std::optional<ETipType> EnumFromName<ETipType>(std::string_view name) {
  return EnumNames::FromName<ETipType>(kTip, name);
}
