#pragma once
#include <optional>
#include <string_view>

#include "framework/EnumNames.h"

/// The channel (store) a build is distributed through. Most of the shell branches on it.
enum class EChannelType {
  GooglePlay = 0, AppleStore = 1, HYKB = 2, CoolApk = 3, Game4399 = 4, WDJ = 5, TapTap = 6,
  Game7723 = 7, CCZS = 8, TapIO = 9, MoMoYu = 10, DYOffical = 11, None = 12
};

/// The studio's titles. Beamora is this game; None means unset; every other member is one of
/// the studio's other titles, described by the catalogue.
enum class EGameType {
  Glimmerfold = 0, Quillbarrow = 1, Tidemoss = 2, Emberlatch = 3, Pondrelic = 4, Cindertrove = 5,
  Velvetcog = 6, Driftlantern = 7, Pebblequest = 8, Saffronreef = 9, Wickerstar = 10,
  Frostmarrow = 11, Hollowtune = 12, Brambleforge = 13, Lanternwhisk = 14, Copperpetal = 15,
  Ravelmist = 16, Thistlecrown = 17, None = 18, Beamora = 19, Marrowgate = 20, Sprocketfern = 21,
  Gildenpuddle = 22, Nimbusloom = 23, Tinderquay = 24, Obsidiplume = 25, Cobbleshine = 26,
  Murmurvault = 27, Zephyrknot = 28, Ashenquill = 29, Plumtorch = 30, Rustlegrove = 31,
  Vesperdune = 32, Kindlewharf = 33, Mirthcairn = 34, Quartzmeadow = 35, Fablecinder = 36,
  Yarnspire = 37, Orreryfox = 38
};

/// What a carousel entry opens.
enum class ETipType { OPEN_URL = 0, APP_STORE = 1, QUN = 2 };

std::string_view ToName(EChannelType v);
std::string_view ToName(EGameType v);
std::string_view ToName(ETipType v);

template <> std::optional<EChannelType> EnumFromName<EChannelType>(std::string_view name);
template <> std::optional<EGameType> EnumFromName<EGameType>(std::string_view name);
template <> std::optional<ETipType> EnumFromName<ETipType>(std::string_view name);

template <> constexpr int EnumCount<EChannelType>() { return 13; }
template <> constexpr int EnumCount<EGameType>() { return 39; }
template <> constexpr int EnumCount<ETipType>() { return 3; }
