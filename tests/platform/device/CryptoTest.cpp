/*
 * Compares digests and the AES cipher with known answers, then sends bytes through the text
 * encodings and gzip and back. Damaged input must end in FormatError instead of a partial result.
 */
#include "platform/device/Crypto.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"
#include "platform/device/Encoding.h"

namespace brinehold {
namespace {

using namespace Encoding;

TEST(CryptoTest, MatchesThePublishedVectors) {
    EXPECT_EQ(ToHex(Crypto::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Crypto::Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToHex(Crypto::Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string question = "what do ya want for nothing?";
    EXPECT_EQ(ToHex(Crypto::HmacSha1("Jefe", question)), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
    EXPECT_EQ(ToHex(Crypto::HmacSha256("Jefe", question)),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");

    const Crypto::Aes aes(FromHex("2b7e151628aed2a6abf7158809cf4f3c"), FromHex("000102030405060708090a0b0c0d0e0f"));
    const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
    const std::string enciphered = aes.Encrypt(plain);
    EXPECT_EQ(ToHex(enciphered.substr(0, 16)), "7649abac8119b246cee98e9b12e9197d");
    EXPECT_EQ(aes.Decrypt(enciphered), plain);
    // The plain text fills one 16-byte block, yet the cipher text must be longer, since its first
    // 16 bytes alone are refused.
    EXPECT_THROW(aes.Decrypt(enciphered.substr(0, 16)), FormatError);
    EXPECT_THROW(aes.Decrypt(enciphered.substr(1)), FormatError);
}

TEST(CryptoTest, EncodingsRoundTripAtEveryLength) {
    // The length is given because a zero byte sits in the middle. Prefixes of 0 to 6 bytes cover
    // each remainder that Base64 groups of three can leave.
    const std::string bytes("\xfb\xff\0% \xfe", 6);
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        const std::string some = bytes.substr(0, length);
        EXPECT_EQ(FromBase64(ToBase64(some)), some);
        EXPECT_EQ(FromBase64Url(ToBase64Url(some)), some);
        EXPECT_EQ(PercentDecode(PercentEncode(some)), some);
        EXPECT_EQ(Gunzip(Gzip(some), length), some);
    }
    // The bits of fb ff split into 62, 63 and 60, and the first two are where the alphabets
    // differ.
    EXPECT_EQ(ToBase64("\xfb\xff"), "+/8=");
    EXPECT_EQ(ToBase64Url("\xfb\xff"), "-_8");
}

TEST(CryptoTest, MalformedEncodingsAreRefused) {
    for (const char* text : {"abc", "ab=c", "a===", "ab*d", "abcd----"}) {
        EXPECT_THROW(FromBase64(text), FormatError) << text;
    }
    EXPECT_THROW(FromHex("abc"), FormatError);
    EXPECT_THROW(PercentDecode("%4"), FormatError);
    const std::string packed = Gzip(std::string(100000, 'x'));
    // The limit is one byte short of the real size, and the result must not be cut to fit.
    EXPECT_THROW(Gunzip(packed, 99999), FormatError);
    // The missing byte belongs to the gzip trailer, so the packed data itself is still whole.
    EXPECT_THROW(Gunzip(packed.substr(0, packed.size() - 1), 100000), FormatError);
}

}  // namespace
}  // namespace brinehold
