#pragma once

#include <string>
#include <string_view>

#include "platform/device/Crypto.h"

namespace brinehold {

/// Enciphers text with AES and gives it as Base64. Blank text stays empty in both directions.
class RijndaelConverter {
public:
    /// The key is hexadecimal text and the initialisation vector 16 raw bytes. Throws when either is malformed.
    RijndaelConverter(std::string_view key, std::string iv);

    static std::string FromHexString(std::string_view hexString);

    std::string Encrypt(std::string_view value) const;
    /// Throws `FormatError` for text that is not Base64 or does not decipher.
    std::string Decrypt(std::string_view value) const;

private:
    Crypto::Aes aes;
};

}  // namespace brinehold
