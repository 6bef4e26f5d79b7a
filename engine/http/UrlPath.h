#pragma once
#include <string>
#include <string_view>

/// A service's base address followed by a fixed path, with exactly one "/" between them.
std::string JoinUrlPath(std::string_view base, std::string_view path);
