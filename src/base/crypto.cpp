/*
 * Wraps OpenSSL's digests, HMAC, AES-128-CBC and random source in functions that return owned
 * bytes. Library failures go through Check and become exceptions, while input that cannot be
 * decrypted gives an empty optional. Both cipher directions share RunAes, and NewGuid is built on
 * SecureRandomBytes.
 */
#include "base/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

#include "base/strings.h"

namespace base {
namespace {

// The values are the ones EVP_CipherInit_ex expects for its direction argument.
enum class Direction { Decrypt = 0, Encrypt = 1 };

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The cryptography library failed.");
}

Bytes Digest(const EVP_MD* algorithm, ByteView data) {
    Bytes digest(EVP_MD_get_size(algorithm));
    Check(EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr) == 1);
    return digest;
}

std::optional<Bytes> RunAes(Direction direction, ByteView key, ByteView iv, ByteView input) {
    if (key.size() != kAesKeySize || iv.size() != kAesBlockSize) {
        throw std::invalid_argument("AES-128 needs a key and an IV of 16 bytes.");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    Check(context && EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(),
                                       static_cast<int>(direction)) == 1);

    // Padding adds 1 to 16 bytes, so one extra block is enough: 5 bytes encrypt to 16, and 16
    // bytes to 32.
    Bytes output(input.size() + kAesBlockSize);
    int bodySize = 0;
    int tailSize = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &bodySize, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + bodySize, &tailSize) != 1) {
        // When decrypting, the final step fails on a wrong length or padding, which is a matter of
        // the input and so does not throw.
        return std::nullopt;
    }
    output.resize(bodySize + tailSize);
    return output;
}

}  // namespace

Bytes Sha256(ByteView data) {
    return Digest(EVP_sha256(), data);
}

Bytes Md5(ByteView data) {
    return Digest(EVP_md5(), data);
}

Bytes HmacSha256(ByteView key, ByteView data) {
    Bytes signature(EVP_MD_get_size(EVP_sha256()));
    // To the library a null key means "the previous key", not an empty one.
    const void* keyData = key.empty() ? "" : AsText(key).data();
    Check(HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), data.data(), data.size(), signature.data(),
               nullptr) != nullptr);
    return signature;
}

Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain) {
    auto cipher = RunAes(Direction::Encrypt, key, iv, plain);
    // Encryption has no bad input to report at this point, so an empty result can only be a
    // library failure.
    Check(cipher.has_value());
    return std::move(*cipher);
}

std::optional<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher) {
    return RunAes(Direction::Decrypt, key, iv, cipher);
}

bool FixedTimeEquals(ByteView a, ByteView b) {
    // Different lengths return at once; only the comparison of the contents takes constant time.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

Bytes SecureRandomBytes(std::size_t count) {
    Bytes bytes(count);
    Check(RAND_bytes(bytes.data(), static_cast<int>(count)) == 1);
    return bytes;
}

std::string NewGuid() {
    Bytes bytes = SecureRandomBytes(16);
    // Only the upper bits are replaced: 0xA7 becomes 0x47 here, and 0xFF becomes 0xBF in byte 8.
    bytes[6] = (bytes[6] & 0x0F) | 0x40;  // version 4: random
    bytes[8] = (bytes[8] & 0x3F) | 0x80;  // the RFC 4122 variant
    std::string text = ToHex(bytes);
    // The positions are those in the finished text, so they have to be inserted from left to
    // right, each one counting the dashes before it.
    for (const std::size_t dash : {8, 13, 18, 23}) text.insert(dash, "-");
    return text;
}

}  // namespace base
