#pragma once
#include <filesystem>

#include "tools/art/Canvas.h"

namespace Art {

/// Writes the canvas as an RGBA PNG with straight alpha; false, with a log line, on failure.
bool SavePng(const Canvas& canvas, const std::filesystem::path& file, bool dither);

}  // namespace Art
