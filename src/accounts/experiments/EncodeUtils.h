#pragma once

#include <string>
#include <string_view>

#include "platform/core/Strings.h"
#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"

namespace brinehold {

/// The pieces of the experiment service's signature.
namespace EncodeUtils {

inline std::string ComputeHMACSHA256Hash(std::string_view key, std::string_view data) {
    return Crypto::HmacSha256(key, data);
}

/// In upper case.
inline std::string ToHexString(std::string_view bytes) {
    return Strings::ToUpper(Encoding::ToHex(bytes));
}

inline std::string Base64Encode(std::string_view text) {
    return Encoding::ToBase64(text);
}

}  // namespace EncodeUtils

}  // namespace brinehold
