#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/bytes.h"

/// The keys, cipher and signature that protect a body. Client and server both use them, and the format is fixed by
/// what peers speak. None of it keeps state, so any thread may call it.
namespace backend {

struct BackendSettings;

class CryptographicError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct SessionKeys {
    std::string HmacSecret;  ///< 64 hex digits. The signing key is this text itself, not the bytes it spells.
    base::Bytes AesKey;
};

namespace SessionKeyDerivation {

/// The id is 32 hex digits, bare or hyphenated as a GUID. Anything else throws `base::FormatError`.
SessionKeys DeriveKeys(std::string_view sessionId, const BackendSettings& labels);

}  // namespace SessionKeyDerivation

/// On the wire a body is a random IV followed by AES-128-CBC, and an empty one stays empty.
namespace AesCryptoService {

std::string Encrypt(std::string_view plaintext, base::ByteView key);
std::string EncryptWithIv(std::string_view plaintext, base::ByteView key, base::ByteView iv);
/// Throws `CryptographicError`.
std::string Decrypt(std::string_view wire, base::ByteView key);

}  // namespace AesCryptoService

/// A signature is the hex HMAC-SHA256 of "timestamp.digest", the digest being the hex SHA-256 of the body as sent.
namespace HmacService {

std::string Sign(std::string_view ciphertext, std::int64_t timestampMs, std::string_view hmacSecret);
bool Verify(std::string_view ciphertext, std::int64_t timestampMs, std::string_view hmacSecret,
            std::string_view expectedSignatureHex);
bool FixedTimeHexEquals(std::string_view a, std::string_view b);

}  // namespace HmacService

}  // namespace backend
