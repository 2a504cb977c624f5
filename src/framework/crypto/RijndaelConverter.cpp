#include "framework/crypto/RijndaelConverter.h"

#include <utility>

#include "platform/core/Strings.h"
#include "platform/device/Encoding.h"

namespace brinehold {

RijndaelConverter::RijndaelConverter(std::string_view key, std::string iv) : aes(FromHexString(key), std::move(iv)) {}

std::string RijndaelConverter::FromHexString(std::string_view hexString) {
    return Strings::IsBlank(hexString) ? "" : Encoding::FromHex(hexString);
}

std::string RijndaelConverter::Encrypt(std::string_view value) const {
    return Strings::IsBlank(value) ? "" : Encoding::ToBase64(aes.Encrypt(value));
}

std::string RijndaelConverter::Decrypt(std::string_view value) const {
    return Strings::IsBlank(value) ? "" : Strings::ToValidUtf8(aes.Decrypt(Encoding::FromBase64(value)));
}

}  // namespace brinehold
