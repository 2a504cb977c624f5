#pragma once

#include <string>
#include <string_view>

/// Digests of UTF-8 text, in the forms that the web services use.
namespace brinehold::CryptoExtensions {

/// 32 lower-case hexadecimal digits.
std::string ToMD5(std::string_view input);
/// Standard Base64, with padding.
std::string ToHMACSHA1(std::string_view input, std::string_view secretKey);

}  // namespace brinehold::CryptoExtensions
