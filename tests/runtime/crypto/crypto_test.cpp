/*
 * Compares digests, HMAC, key derivation, AES-256-CBC and Base64 with fixed expected texts and
 * checks that encoded or encrypted data comes back unchanged. Keys and binary results are written
 * as hex so that they stay legible in a failure message. Refused input shows in two ways: decoders
 * and decryption return an empty optional, while a key of the wrong length throws.
 */
#include <boost/algorithm/hex.hpp>
#include <gtest/gtest.h>

#include "runtime/core/exceptions.h"
#include "runtime/crypto/cipher.h"
#include "runtime/crypto/digest.h"
#include "runtime/crypto/encoding.h"

namespace runtime::crypto {
namespace {

std::string FromHex(const std::string& text) { return boost::algorithm::unhex(text); }

TEST(CryptoTest, DigestsMatchThePublishedVectors) {
  EXPECT_EQ(ToHex(Digest(Hash::Md5, "")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(ToHex(Digest(Hash::Sha1, "abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ToHex(Digest(Hash::Sha256, "abc")),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(ToHex(Hmac(Hash::Sha256, "Jefe", "what do ya want for nothing?")),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(ToHex(Pbkdf2(Hash::Sha1, "password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
}

TEST(CryptoTest, AHasherTakesPiecesAndCanBeUsedAgain) {
  Hasher hasher(Hash::Md5);
  hasher.Add("a");
  // Pieces of unequal length show that the split leaves no trace in the digest.
  hasher.Add("bc");
  EXPECT_EQ(hasher.Finish(), Digest(Hash::Md5, "abc"));
  // Finish also resets the hasher: with nothing added since, the second result is the digest of no
  // input.
  EXPECT_EQ(hasher.Finish(), Digest(Hash::Md5, ""));
}

TEST(CryptoTest, AesMatchesThePublishedVectorAndRefusesDamagedInput) {
  const Aes256Cbc cipher(FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4"),
                         FromHex("000102030405060708090a0b0c0d0e0f"));
  const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const std::string encrypted = cipher.Encrypt(plain);
  EXPECT_EQ(ToHex(encrypted.substr(0, 16)), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
  EXPECT_EQ(cipher.Decrypt(encrypted), plain);
  EXPECT_EQ(cipher.Decrypt(cipher.Encrypt("")), "");

  // The plain text fills one 16-byte block and padding adds another. The first block alone
  // decrypts to bytes ending in 0x2a, or 42, which is no padding length for 16-byte blocks; 31
  // bytes are no whole number of blocks.
  EXPECT_EQ(cipher.Decrypt(encrypted.substr(0, 16)), std::nullopt);
  EXPECT_EQ(cipher.Decrypt(encrypted.substr(0, 31)), std::nullopt);
  // AES-256 needs a 32-byte key, so 16 bytes are refused on construction.
  EXPECT_THROW(Aes256Cbc(RandomBytes(16), RandomBytes(16)), ArgumentException);
}

TEST(CryptoTest, Base64KeepsTrailingZeroBytesAndIsStrict) {
  const std::pair<std::string, std::string> pairs[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xbf", "+/+/"}, {std::string(2, '\0'), "AAA="}};
  for (const auto& [bytes, text] : pairs) {
    EXPECT_EQ(ToBase64(bytes), text);
    EXPECT_EQ(FromBase64(text), bytes);
  }
  // Spaces and line breaks are skipped, even between groups; the cases below show that other
  // foreign characters, missing padding and text after the padding are refused.
  EXPECT_EQ(FromBase64(" Zm9v\r\nYg== "), "foob");
  for (const char* malformed : {"Zg", "Z===", "Zg==Zg==", "Z=g=", "Zm9!", "Zm9v----"}) {
    EXPECT_EQ(FromBase64(malformed), std::nullopt) << malformed;
  }
}

}  // namespace
}  // namespace runtime::crypto
