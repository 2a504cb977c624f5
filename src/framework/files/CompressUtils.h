#pragma once

#include <string>
#include <string_view>

/// Compressed text as Base64 of its length (four bytes, least significant first) followed by its gzip data.
namespace brinehold::CompressUtils {

std::string CompressGzip(std::string_view text);
/// Throws `FormatError` for malformed input.
std::string DecompressGzip(std::string_view compressedText);

}  // namespace brinehold::CompressUtils
