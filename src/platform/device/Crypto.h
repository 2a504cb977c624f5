#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Digests and ciphers. Inputs and results are raw bytes; `Encoding` turns them into text.
namespace brinehold::Crypto {

std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);
std::string HmacSha1(std::string_view key, std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);

/// Unpredictable bytes for tokens and keys. They do not come from the game's seeded randomness.
std::string RandomBytes(std::size_t count);
/// Compares in a time that does not tell where the two differ.
bool SecretsEqual(std::string_view first, std::string_view second);

/// AES in CBC mode with ISO 10126 padding.
class Aes {
public:
    /// Throws `ArgumentError` unless the key has 16, 24 or 32 bytes and the initialisation vector 16.
    Aes(std::string key, std::string iv);

    std::string Encrypt(std::string_view plain) const;
    /// Throws `FormatError` when the length or the padding is wrong.
    std::string Decrypt(std::string_view enciphered) const;

private:
    std::string Transform(std::string_view blocks, bool encrypt) const;

    std::string key;
    std::string iv;
};

}  // namespace brinehold::Crypto
