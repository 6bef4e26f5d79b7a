#pragma once
#include <optional>
#include <string>

/// A font file and the face inside it (collections such as .ttc hold several).
struct FontFile {
  std::string path;
  int index = 0;
};

/// The game's font: $BEAMORA_FONT when it names a readable file, else WenQuanYi Micro Hei
/// through fontconfig, else any installed font with Chinese characters. None, with a log line,
/// when there is no usable font.
std::optional<FontFile> LocateFont();
