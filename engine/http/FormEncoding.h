#pragma once
#include <string>
#include <string_view>

#include "engine/http/HttpTypes.h"

namespace FormEncoding {

/// One name or value as an application/x-www-form-urlencoded body writes it: letters, digits
/// and "*-._" as they are, a space as "+", every other byte as "%XX". So no text can add a
/// field or change another one.
std::string Encode(std::string_view text);
/// The fields as "name=value" pairs joined with "&", in order.
std::string EncodeFields(const FormFields& fields);

}  // namespace FormEncoding
