/*
 * Checks digests, AES and gzip against known results and the form of new ids, and expects damaged
 * input to yield no value.
 */
#include "base/crypto.h"

#include <gmock/gmock.h>

#include "base/compression.h"
#include "base/strings.h"

namespace base {
namespace {

TEST(Crypto, DigestsMatchThePublishedVectors) {
    EXPECT_EQ(ToHex(Sha256(AsBytes("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(HmacSha256(AsBytes("Jefe"), AsBytes("what do ya want for nothing?"))),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

TEST(Crypto, TheCipherMatchesTheOpensslCommand) {
    const Bytes key = *FromHex("000102030405060708090a0b0c0d0e0f");
    const Bytes iv = *FromHex("101112131415161718191a1b1c1d1e1f");
    const Bytes cipher = *FromHex("86344da98c4de1a080a4d29377c474c697128c985ddd76d7c61ac5978776c1b9");

    // The text fills one 16-byte block exactly, so padding adds a second, and the cipher has 32
    // bytes. The first block alone decrypts to text without padding and is refused; 17 bytes are
    // no whole number of blocks.
    EXPECT_EQ(AesCbcEncrypt(key, iv, AsBytes("Hold the spire!!")), cipher);
    EXPECT_EQ(AesCbcDecrypt(key, iv, cipher), ToBytes("Hold the spire!!"));
    EXPECT_FALSE(AesCbcDecrypt(key, iv, ByteView(cipher).first(kAesBlockSize)));
    EXPECT_FALSE(AesCbcDecrypt(key, iv, ByteView(cipher).first(kAesBlockSize + 1)));
}

TEST(Crypto, GuidsAreRandomVersionFour) {
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

TEST(Gzip, ReadsTheGzipCommandAndRefusesCutOrOversizedData) {
    EXPECT_EQ(Gunzip(*FromBase64("H4sIAAAAAAAAAysuyCxKBQCSs7h0BQAAAA==")), ToBytes("spire"));

    const Bytes data = SecureRandomBytes(100'000);
    const Bytes packed = Gzip(data);
    EXPECT_EQ(Gunzip(packed), data);
    // A limit one byte below the size of the data must refuse it. Losing the last byte touches
    // only gzip's trailer, yet that is refused too.
    EXPECT_FALSE(Gunzip(packed, data.size() - 1));
    EXPECT_FALSE(Gunzip(ByteView(packed).first(packed.size() - 1)));
}

}  // namespace
}  // namespace base
