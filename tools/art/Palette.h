#pragma once
#include "tools/art/Rgba.h"

/// The colours of the game's pictures: deep night blues for surfaces, the five prop hues for
/// light, and one warm and one cool family for buttons.
namespace Art::Palette {

// The prop hues the game tints props and beams with (the same values as the game's defaults).
constexpr Rgba kCyan{0.20f, 0.86f, 1.00f, 1};
constexpr Rgba kMagenta{1.00f, 0.28f, 0.72f, 1};
constexpr Rgba kLime{0.62f, 1.00f, 0.28f, 1};
constexpr Rgba kAmber{1.00f, 0.64f, 0.16f, 1};
constexpr Rgba kViolet{0.66f, 0.42f, 1.00f, 1};

// The bot tints, used here only to preview the white bot icons as the game shows them.
constexpr Rgba kSkyBlue{0.40f, 0.78f, 1.00f, 1};
constexpr Rgba kMint{0.42f, 0.96f, 0.62f, 1};
constexpr Rgba kGold{1.00f, 0.84f, 0.30f, 1};
constexpr Rgba kCoral{1.00f, 0.48f, 0.36f, 1};

// The night behind everything, and the pale blues of rims and marks.
constexpr Rgba kInk = Hex(0x05070F);
constexpr Rgba kMist = Hex(0x8E9CE0);
constexpr Rgba kFrost = Hex(0xE7EAEF);

// A button face from top to bottom, and the darker lip under it.
struct ButtonColours {
  Rgba top, bottom, lip;
};
constexpr ButtonColours kBlueButton{Hex(0x55A0FF), Hex(0x2B5CE6), Hex(0x1A3796)};
constexpr ButtonColours kGreenButton{Hex(0x5BEA86), Hex(0x1FAE55), Hex(0x117036)};
constexpr ButtonColours kGoldButton{Hex(0xFFDE66), Hex(0xF5A01C), Hex(0xA45C06)};
constexpr ButtonColours kRedButton{Hex(0xFF6277), Hex(0xDE2648), Hex(0x8E1129)};
constexpr ButtonColours kGreyButton{Hex(0x626A86), Hex(0x424860), Hex(0x262A3A)};
constexpr ButtonColours kNightButton{Hex(0x4152AE), Hex(0x232D72), Hex(0x10153A)};

constexpr Rgba kAlert = Hex(0xFF3D55);
constexpr Rgba kCoinMid = Hex(0xFFC93A);
constexpr Rgba kCoinDark = Hex(0xC77A0C);

}  // namespace Art::Palette
