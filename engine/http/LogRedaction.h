#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

/// `text` with the value of every field named in `secretFields` replaced by "***", so that an
/// answer body that echoes a secret can be logged. In a JSON body these are the members of
/// those names at any depth; in any other text, form-style "name=value" pairs. Everything else
/// stays as written, so a short secret that happens to occur in other text does not garble it.
std::string RedactForLog(std::string_view text, std::initializer_list<std::string_view> secretFields);
