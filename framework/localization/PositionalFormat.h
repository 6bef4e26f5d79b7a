#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// Fills the placeholders {0}, {1}, … of a text that comes from a file (language files, table
/// cells) with `args`. No other brace form is a placeholder: a width, a name, an escape, a lone
/// brace or an index without an argument gives nothing, and the caller shows the text as
/// written. So a text can never make the result larger than itself plus its arguments.
std::optional<std::string> FormatPositional(std::string_view format, std::span<const std::string> args);
