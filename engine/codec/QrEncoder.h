#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

/// A QR code symbol: `size` × `size` modules, row by row from the top, quiet zone not included.
struct QrSymbol {
  int version = 0;  ///< 1 to 40
  int size = 0;
  std::vector<uint8_t> dark;  ///< 1 for a dark module
  bool Dark(int x, int y) const { return dark[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)] != 0; }
};

/// The QR code of `text` as bytes, in the smallest version that holds it at error correction
/// level L (a screen is not scratched or creased; fewer, larger modules scan more easily), the
/// level raised where that version has room; none when it needs more than one symbol (version
/// 40) can hold. The
/// desktop uses Nayuki's qrcodegen, the browser the same library's JavaScript build, so both
/// draw the same symbol.
std::optional<QrSymbol> EncodeQr(std::string_view text);
