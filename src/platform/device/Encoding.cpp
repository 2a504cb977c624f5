/*
 * Converts byte strings to and from hexadecimal, Base64, percent escapes and gzip, leaving Base64
 * to OpenSSL and compression to zlib. The URL form of Base64 is a translation of characters and
 * padding around the standard form, so its checks are those of `FromBase64`. Hexadecimal and
 * percent decoding share `ParseHexByte`, which rejects incomplete or wrong digits for both. The
 * functions keep no state between calls.
 */
#include "platform/device/Encoding.h"

#define ZLIB_CONST
#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <zlib.h>

#include "platform/core/Errors.h"

namespace brinehold::Encoding {
namespace {

// Adding 16 to the window bits makes zlib write and expect a gzip header and trailer instead of
// its own.
constexpr int GzipWindowBits = MAX_WBITS + 16;
constexpr int GzipMemoryLevel = 8;

const unsigned char* Unsigned(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// `from_chars` stops at the first character that is no digit, so the end pointer must be checked
// too: "4g" would otherwise pass as 4.
char ParseHexByte(std::string_view digits) {
    unsigned char byte = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 2 || std::from_chars(digits.data(), end, byte, 16).ptr != end) {
        throw FormatError("Two hexadecimal digits were expected");
    }
    return static_cast<char>(byte);
}

bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

}  // namespace

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(Unsigned(bytes), Unsigned(bytes) + bytes.size(), ""));
}

std::string FromHex(std::string_view text) {
    std::string bytes;
    // With an odd length the last piece has one digit, which `ParseHexByte` refuses.
    for (std::size_t position = 0; position < text.size(); position += 2) {
        bytes += ParseHexByte(text.substr(position, 2));
    }
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // Every 3 bytes, or part of them, take 4 characters, and `EVP_EncodeBlock` adds a terminating
    // zero that needs the extra place. For 4 bytes that is (4 + 2) / 3 * 4 + 1 = 9, and the resize
    // then leaves the 8 characters of text.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Unsigned(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    // Runs from the first "=" to the end, so a "=" in the middle brings the characters after it
    // along and fails the comparison below.
    const std::string_view padding = std::string_view(digits).substr(std::min(digits.find('='), digits.size()));
    const bool wellPadded = digits.size() % 4 == 0 && (padding.empty() || padding == "=" || padding == "==");
    std::string bytes(digits.size() / 4 * 3, '\0');
    const int size =
        wellPadded ? EVP_DecodeBlock(Writable(bytes), Unsigned(digits), static_cast<int>(digits.size())) : -1;
    if (size != static_cast<int>(bytes.size())) {
        throw FormatError("The text is not Base64");
    }
    // OpenSSL decodes padding as zero bytes and counts them. "TQ==" gives 3 bytes, of which the 2
    // for the padding are cut, leaving "M".
    bytes.resize(bytes.size() - padding.size());
    return bytes;
}

std::string ToBase64Url(std::string_view bytes) {
    std::string text = ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::string FromBase64Url(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Restores the padding that `ToBase64Url` drops: "TQ" becomes "TQ==". A single leftover
    // character would get three "=", which `FromBase64` rejects.
    standard.resize((standard.size() + 3) / 4 * 4, '=');
    return FromBase64(standard);
}

std::string PercentEncode(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else {
            // Works on bytes, not letters, so "é" in UTF-8 becomes "%C3%A9". The cast keeps bytes
            // above 127 from being formatted as negative numbers.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string PercentDecode(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        const bool escaped = text.front() == '%';
        // An escape cut short at the end of the text throws here, before 3 characters are removed
        // from a shorter view.
        plain += escaped ? ParseHexByte(text.substr(1, 2)) : text.front();
        text.remove_prefix(escaped ? 3 : 1);
    }
    return plain;
}

std::string Gzip(std::string_view bytes) {
    z_stream stream{.next_in = Unsigned(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, GzipMemoryLevel, Z_DEFAULT_STRATEGY);
    const std::unique_ptr<z_stream, decltype(&deflateEnd)> closer(&stream, &deflateEnd);
    // `deflateBound` needs the initialised stream and gives the largest possible result, so one
    // `deflate` call with `Z_FINISH` can complete the work.
    std::string packed(deflateBound(&stream, bytes.size()), '\0');
    stream.next_out = Writable(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw Error("The data could not be compressed");
    }
    packed.resize(stream.total_out);
    return packed;
}

std::string Gunzip(std::string_view bytes, std::size_t maxSize) {
    z_stream stream{.next_in = Unsigned(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    inflateInit2(&stream, GzipWindowBits);
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, &inflateEnd);
    std::string plain;
    std::array<unsigned char, 16384> block;
    int result = Z_OK;
    // The size is checked after each block, so `plain` passes the limit by at most one block
    // however far the data would unpack. At exactly `maxSize` the loop goes on, since the end of
    // the stream may still have to be read. Truncated input stops making progress, which ends the
    // loop with a result other than `Z_STREAM_END`.
    while (result == Z_OK && plain.size() <= maxSize) {
        stream.next_out = block.data();
        stream.avail_out = block.size();
        result = inflate(&stream, Z_NO_FLUSH);
        plain.append(block.data(), stream.next_out);
    }
    if (plain.size() > maxSize) {
        throw FormatError("The gzip data is longer than expected");
    }
    if (result != Z_STREAM_END) {
        throw FormatError("The gzip data is malformed");
    }
    return plain;
}

}  // namespace brinehold::Encoding
