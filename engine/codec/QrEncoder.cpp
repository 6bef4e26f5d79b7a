/*
 * Encodes the text as one byte segment and copies the library's modules into a plain symbol.
 */
#include "engine/codec/QrEncoder.h"

#include <qrcodegen.hpp>

std::optional<QrSymbol> EncodeQr(std::string_view text) {
  const std::vector<uint8_t> bytes(text.begin(), text.end());
  try {
    const qrcodegen::QrCode code = qrcodegen::QrCode::encodeSegments({qrcodegen::QrSegment::makeBytes(bytes)},
                                                                     qrcodegen::QrCode::Ecc::LOW);
    QrSymbol symbol{code.getVersion(), code.getSize(), {}};
    symbol.dark.reserve(static_cast<size_t>(symbol.size) * static_cast<size_t>(symbol.size));
    // Rows go outside and columns inside to match the index in Dark: in a symbol of size 21,
    // module (3, 2) lands at 2 * 21 + 3 = 45.
    for (int y = 0; y < symbol.size; ++y) {
      for (int x = 0; x < symbol.size; ++x) symbol.dark.push_back(code.getModule(x, y) ? 1 : 0);
    }
    return symbol;
  } catch (const qrcodegen::data_too_long&) {
    return std::nullopt;
  }
}
