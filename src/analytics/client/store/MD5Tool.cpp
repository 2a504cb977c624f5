#include "analytics/client/store/MD5Tool.h"

#include "framework/crypto/CryptoExtensions.h"
#include "platform/core/Strings.h"

namespace brinehold::analytics::MD5Tool {

std::string CalculateMD5Hash(std::string_view input) {
    std::string ascii;
    for (const char32_t codePoint : Strings::ToCodePoints(input)) {
        if (codePoint < 0x80) {
            ascii += static_cast<char>(codePoint);
        } else {
            ascii += codePoint > 0xFFFF ? "??" : "?";
        }
    }
    return Strings::ToUpper(CryptoExtensions::ToMD5(ascii));
}

}  // namespace brinehold::analytics::MD5Tool
