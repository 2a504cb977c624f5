/*
 * Creates, reads and prints 16-byte identifiers. Parsing leans on printing: TryParse fills the
 * bytes leniently and then accepts the text just when ToString turns those bytes back into it, so
 * a change to the formats in ToString also changes what can be parsed.
 */
#include "platform/core/Guid.h"

#include <charconv>
#include <random>

#include <fmt/format.h>

#include "platform/core/Errors.h"
#include "platform/core/Strings.h"

namespace brinehold {

Guid Guid::NewGuid() {
    std::random_device device;
    Guid guid;
    for (std::uint8_t& byte : guid.bytes) {
        byte = static_cast<std::uint8_t>(device());
    }
    // The marks of a random (version 4) identifier.
    guid.bytes.at(6) = (guid.bytes.at(6) & 0x0F) | 0x40;
    // Keeps the low six bits and sets the top two to binary 10, so a drawn 0xFF becomes 0xBF.
    guid.bytes.at(8) = (guid.bytes.at(8) & 0x3F) | 0x80;
    return guid;
}

std::optional<Guid> Guid::TryParse(std::string_view text) {
    const std::string lower = Strings::ToLower(Strings::Trim(text));
    const std::string digits = Strings::Replace(lower, "-", "");
    Guid guid;
    if (digits.size() != 2 * guid.bytes.size()) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < guid.bytes.size(); ++i) {
        const char* pair = &digits.at(2 * i);
        std::from_chars(pair, pair + 2, guid.bytes.at(i), 16);
    }
    // A pair such as "zz" leaves its byte at 0, which prints as "00" and fails this comparison, as
    // do dashes in the wrong places.
    if (lower != guid.ToString() && lower != guid.ToString("N")) {
        return std::nullopt;
    }
    return guid;
}

Guid Guid::Parse(std::string_view text) {
    const std::optional<Guid> guid = TryParse(text);
    if (!guid) {
        throw FormatError(fmt::format("'{}' is not a GUID.", text));
    }
    return *guid;
}

std::string Guid::ToString(std::string_view format) const {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (format != "N" && (i == 4 || i == 6 || i == 8 || i == 10)) {
            text += '-';
        }
        text += fmt::format("{:02x}", bytes.at(i));
    }
    return text;
}

}  // namespace brinehold
