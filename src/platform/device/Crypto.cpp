/*
 * Wraps OpenSSL's digests, keyed digests, random bytes and AES behind strings of raw bytes.
 * Library failures become exceptions through one check, and the AES class adds and removes the
 * padding itself around a shared block transform.
 */
#include "platform/device/Crypto.h"

#include <memory>
#include <utility>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "platform/core/Errors.h"

namespace brinehold::Crypto {
namespace {

constexpr std::size_t BlockSize = 16;

const unsigned char* Unsigned(std::string_view bytes) {
    // OpenSSL gives a null pointer meanings other than "empty".
    return reinterpret_cast<const unsigned char*>(bytes.empty() ? "" : bytes.data());
}

unsigned char* Writable(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Check(bool succeeded) {
    if (!succeeded) {
        throw Error("The cryptography library failed");
    }
}

// The result is sized from the digest kind before OpenSSL writes into it: 20 bytes for SHA-1, 32
// for SHA-256.
std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Check(EVP_Digest(Unsigned(bytes), bytes.size(), Writable(digest), nullptr, kind, nullptr) == 1);
    return digest;
}

std::string Hmac(const EVP_MD* kind, std::string_view key, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Check(HMAC(kind, Unsigned(key), static_cast<int>(key.size()), Unsigned(bytes), bytes.size(), Writable(digest),
               nullptr) != nullptr);
    return digest;
}

// Null when no such cipher exists: 16 bytes give "AES-128-CBC", while 17 give "AES-136-CBC", which
// is unknown.
const EVP_CIPHER* CipherFor(std::string_view key) {
    return EVP_get_cipherbyname(fmt::format("AES-{}-CBC", key.size() * 8).c_str());
}

}  // namespace

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string HmacSha1(std::string_view key, std::string_view bytes) {
    return Hmac(EVP_sha1(), key, bytes);
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    return Hmac(EVP_sha256(), key, bytes);
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    Check(RAND_bytes(Writable(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

bool SecretsEqual(std::string_view first, std::string_view second) {
    // The sizes are compared first because CRYPTO_memcmp reads the same count from both.
    return first.size() == second.size() && CRYPTO_memcmp(Unsigned(first), Unsigned(second), first.size()) == 0;
}

Aes::Aes(std::string keyBytes, std::string ivBytes) : key(std::move(keyBytes)), iv(std::move(ivBytes)) {
    // The cipher lookup doubles as the check of the key length, so Transform can rely on a cipher
    // being there.
    if (!CipherFor(key) || iv.size() != BlockSize) {
        throw ArgumentError("AES needs a key of 16, 24 or 32 bytes and an initialisation vector of 16");
    }
}

std::string Aes::Encrypt(std::string_view plain) const {
    // Between 1 and 16, so there is always a last byte to hold the count. 20 bytes get 11 random
    // ones and a 12, making 32; 16 bytes get a whole extra block.
    const std::size_t padding = BlockSize - plain.size() % BlockSize;
    return Transform(std::string(plain) + RandomBytes(padding - 1) + static_cast<char>(padding), true);
}

std::string Aes::Decrypt(std::string_view enciphered) const {
    // An empty input has to go here too, as back() below needs at least one byte.
    if (enciphered.empty() || enciphered.size() % BlockSize != 0) {
        throw FormatError("The enciphered data is not a whole number of blocks");
    }
    std::string plain = Transform(enciphered, false);
    const std::size_t padding = static_cast<unsigned char>(plain.back());
    if (padding == 0 || padding > BlockSize) {
        throw FormatError("The enciphered data is damaged or the key is wrong");
    }
    plain.resize(plain.size() - padding);
    return plain;
}

// Each call starts a new context from the key and vector, so calls do not affect each other.
std::string Aes::Transform(std::string_view blocks, bool encrypt) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    Check(context && EVP_CipherInit(context.get(), CipherFor(key), Unsigned(key), Unsigned(iv), encrypt) == 1);
    // The callers pass whole blocks and handle padding themselves. With OpenSSL's own padding off,
    // the update gives out every block and no final call is needed.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    // OpenSSL may ask for a block of room beyond the input; the surplus is cut off afterwards.
    std::string result(blocks.size() + BlockSize, '\0');
    int size = 0;
    Check(EVP_CipherUpdate(context.get(), Writable(result), &size, Unsigned(blocks), static_cast<int>(blocks.size())) ==
          1);
    result.resize(size);
    return result;
}

}  // namespace brinehold::Crypto
