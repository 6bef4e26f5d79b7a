#pragma once
#include <optional>
#include <string>
#include <string_view>

/// The two base64 forms the saves use: the save code's (RFC 4648 alphabet, padded with '=')
/// and the web address's (the URL-safe alphabet with '-' and '_', no padding).
enum class Base64Form { Padded, Url };

std::string Base64(std::string_view bytes, Base64Form form = Base64Form::Padded);
/// None for a text that is not exactly that form.
std::optional<std::string> FromBase64(std::string_view text, Base64Form form = Base64Form::Padded);
