#include "shell/bootstrap/ShellEnums.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 13> kChannel{
    "GooglePlay", "AppleStore", "HYKB", "CoolApk", "Game4399", "WDJ",      "TapTap",
    "Game7723",   "CCZS",       "TapIO", "MoMoYu", "DYOffical", "None"};

constexpr std::array<std::string_view, 39> kGame{
    "Glimmerfold",  "Quillbarrow", "Tidemoss",     "Emberlatch",   "Pondrelic",    "Cindertrove",
    "Velvetcog",    "Driftlantern", "Pebblequest", "Saffronreef",  "Wickerstar",   "Frostmarrow",
    "Hollowtune",   "Brambleforge", "Lanternwhisk", "Copperpetal", "Ravelmist",    "Thistlecrown",
    "None",         "Beamora",     "Marrowgate",   "Sprocketfern", "Gildenpuddle", "Nimbusloom",
    "Tinderquay",   "Obsidiplume", "Cobbleshine",  "Murmurvault",  "Zephyrknot",   "Ashenquill",
    "Plumtorch",    "Rustlegrove", "Vesperdune",   "Kindlewharf",  "Mirthcairn",   "Quartzmeadow",
    "Fablecinder",  "Yarnspire",   "Orreryfox"};

constexpr std::array<std::string_view, 3> kTip{"OPEN_URL", "APP_STORE", "QUN"};

template <class E, size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E v) {
  const auto i = static_cast<size_t>(v);
  return i < N ? names[i] : std::string_view{};
}

template <class E, size_t N>
std::optional<E> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace

std::string_view ToName(EChannelType v) { return NameOf(kChannel, v); }
std::string_view ToName(EGameType v) { return NameOf(kGame, v); }
std::string_view ToName(ETipType v) { return NameOf(kTip, v); }

template <>
std::optional<EChannelType> EnumFromName<EChannelType>(std::string_view name) {
  return FromName<EChannelType>(kChannel, name);
}
template <>
std::optional<EGameType> EnumFromName<EGameType>(std::string_view name) {
  return FromName<EGameType>(kGame, name);
}
template <>
std::optional<ETipType> EnumFromName<ETipType>(std::string_view name) {
  return FromName<ETipType>(kTip, name);
}
