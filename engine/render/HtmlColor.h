#pragma once
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

/// Reads "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name (red, white, lime, …, the
/// names rich text accepts); none for anything else.
std::optional<Color> ParseHtmlColor(std::string_view text);
