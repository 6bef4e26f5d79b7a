#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

/// `text` with every occurrence of each non-empty secret replaced by "***", so that an answer
/// body that echoes a shared secret can be logged.
std::string RedactForLog(std::string_view text, std::initializer_list<std::string_view> secrets);
