#pragma once

#include <string>
#include <string_view>

/// Text forms and compression of byte strings. Decoding malformed input throws `FormatError`.
namespace brinehold::Encoding {

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);
std::string FromHex(std::string_view text);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);
/// Base64 with "-" and "_" for "+" and "/", and without padding.
std::string ToBase64Url(std::string_view bytes);
std::string FromBase64Url(std::string_view text);

/// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
std::string PercentDecode(std::string_view text);

std::string Gzip(std::string_view bytes);
/// Refuses data that unpacks to more than `maxSize` bytes.
std::string Gunzip(std::string_view bytes, std::size_t maxSize);

}  // namespace brinehold::Encoding
