/*
 * Checks key derivation, encryption and signing against values computed independently with
 * openssl. A session id yields two keys; the body is encrypted with one, and the encrypted text is
 * then signed with the other together with a time.
 */
#include "backend/security/body_protection.h"

#include <gmock/gmock.h>

#include "backend/http/net_client_config.h"
#include "base/strings.h"

namespace backend {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const BackendSettings kLabels{"", "quellspire-hmac-0001", "quellspire-aes-0001"};

// Made with the openssl command:
//   printf LABEL | openssl dgst -sha256 -mac HMAC -macopt hexkey:SESSION
//   printf PLAIN | openssl enc -aes-128-cbc -K KEY -iv IV
//   printf "TIME.$(openssl dgst -sha256 WIRE)" | openssl dgst -sha256 -hmac SECRET
constexpr char kSession[] = "00112233445566778899aabbccddeeff";
constexpr char kSecret[] = "d838bdee12058c02c1a03ac86f5f6fc44598b3191048a379bf8f8be863a0421b";
constexpr char kKey[] = "85ee3b76e30c83dadf97e600d1985cd7";
constexpr char kIv[] = "000102030405060708090a0b0c0d0e0f";
constexpr char kPlain[] = R"({"postId":12345})";
constexpr char kCipher[] = "365ccb89d3099315d719a93f3a322d3a32459380b7306f2af5df7f1b201130f4";
constexpr std::int64_t kTime = 1'700'000'000'000;
constexpr char kSignature[] = "a8dcd2555ff1761bf7bfe1c2dfe23bacf5cb038422a5e308155510d1c3fa4d97";

TEST(BodyProtection, AgreesWithOpenSsl) {
    // Dashes and upper case must not matter: both spellings stand for the same 16 bytes.
    for (const char* id : {kSession, "00112233-4455-6677-8899-AABBCCDDEEFF"}) {
        const SessionKeys keys = SessionKeyDerivation::DeriveKeys(id, kLabels);
        // The signing key is the hex text itself, whereas the AES key is held as raw bytes.
        EXPECT_EQ(keys.HmacSecret, kSecret);
        EXPECT_EQ(base::ToHex(keys.AesKey), kKey);
    }
    const base::Bytes key = *base::FromHex(kKey);
    const std::string wire = AesCryptoService::EncryptWithIv(kPlain, key, *base::FromHex(kIv));
    // The IV travels in front of the ciphertext. The 16 characters of kPlain fill a block, so
    // padding adds another: 16 + 32 = 48 bytes.
    EXPECT_EQ(base::ToHex(base::AsBytes(wire)), std::string(kIv) + kCipher);
    EXPECT_EQ(AesCryptoService::Decrypt(wire, key), kPlain);
    EXPECT_EQ(HmacService::Sign(wire, kTime, kSecret), kSignature);
    EXPECT_TRUE(HmacService::Verify(wire, kTime, kSecret, base::ToUpper(kSignature)));
    EXPECT_FALSE(HmacService::Verify(wire, kTime + 1, kSecret, kSignature));
    // Pointer arithmetic: this drops the first digit and leaves a signature of 63 characters.
    EXPECT_FALSE(HmacService::Verify(wire, kTime, kSecret, kSignature + 1));

    EXPECT_EQ(AesCryptoService::Encrypt("", key), "");
    // A fresh IV for each call makes equal bodies differ on the wire.
    EXPECT_NE(AesCryptoService::Encrypt(kPlain, key), AesCryptoService::Encrypt(kPlain, key));
}

TEST(BodyProtection, RefusesAMalformedSessionId) {
    // The second id has the right length but its last dash one place late; the third fails only at
    // its 32nd character.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(35, 'a'), "got 35 char input."},
        {"00112233-4455-6677-8899a-abbccddeeff", "got 36 char input."},
        {std::string(31, 'a') + "g", "Invalid hex char 'g'"},
    };
    for (const auto& [id, text] : cases) {
        EXPECT_THAT([&] { SessionKeyDerivation::DeriveKeys(id, kLabels); },
                    ThrowsMessage<std::exception>(HasSubstr(text)));
    }
}

}  // namespace
}  // namespace backend
