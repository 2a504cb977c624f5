#pragma once

#include <string>
#include <string_view>

namespace brinehold::StringExtensions {

std::string ToBase64(std::string_view input);
/// Turns standard Base64 into the form that is safe in an address.
std::string Base64ToUrl(std::string_view input);

/// Only ASCII counts, and an empty text is none of these.
bool IsAlpha(std::string_view input);
bool IsAlphaNumeric(std::string_view input);
bool IsAlphaNumericWithUnderscore(std::string_view input);

}  // namespace brinehold::StringExtensions
