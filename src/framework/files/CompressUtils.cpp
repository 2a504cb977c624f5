/*
 * Packs text into Base64 with its length in front and unpacks it again, using that length to check
 * the result.
 */
#include "framework/files/CompressUtils.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "platform/core/Errors.h"
#include "platform/device/Encoding.h"

namespace brinehold::CompressUtils {

// The length is copied in the machine's own byte order, which matches the stored format only on a
// little-endian machine. A text of 300 bytes gets the prefix 2C 01 00 00.
static_assert(std::endian::native == std::endian::little);

std::string CompressGzip(std::string_view text) {
    const auto length = static_cast<std::int32_t>(text.size());
    std::string prefix(sizeof(length), '\0');
    std::memcpy(prefix.data(), &length, sizeof(length));
    return Encoding::ToBase64(prefix + Encoding::Gzip(text));
}

std::string DecompressGzip(std::string_view compressedText) {
    const std::string bytes = Encoding::FromBase64(compressedText);
    // Stays negative when the input is too short to hold a length, so one check below covers both
    // that case and a negative stored length.
    std::int32_t length = -1;
    if (bytes.size() >= sizeof(length)) {
        std::memcpy(&length, bytes.data(), sizeof(length));
    }
    if (length < 0) {
        throw FormatError("The compressed text does not begin with its length");
    }
    std::string text = Encoding::Gunzip(std::string_view(bytes).substr(sizeof(length)), length);
    if (text.size() != static_cast<std::size_t>(length)) {
        throw FormatError("The compressed text is shorter than it claims");
    }
    return text;
}

}  // namespace brinehold::CompressUtils
