#include "framework/crypto/CryptoExtensions.h"

#include "platform/device/Crypto.h"
#include "platform/device/Encoding.h"

namespace brinehold::CryptoExtensions {

std::string ToMD5(std::string_view input) {
    return Encoding::ToHex(Crypto::Md5(input));
}

std::string ToHMACSHA1(std::string_view input, std::string_view secretKey) {
    return Encoding::ToBase64(Crypto::HmacSha1(secretKey, input));
}

}  // namespace brinehold::CryptoExtensions
