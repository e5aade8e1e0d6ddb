// Digests, signatures, the cipher and unpredictable bytes, over OpenSSL. Use AsBytes (base/bytes.h) to pass a text
// and ToHex or ToBase64 (base/strings.h) to show a result.
#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"

namespace base {

inline constexpr std::size_t kAesKeySize = 16;
inline constexpr std::size_t kAesBlockSize = 16;

Bytes Sha256(ByteView data);
Bytes Md5(ByteView data);
Bytes HmacSha256(ByteView key, ByteView data);

/// AES-128-CBC with PKCS#7 padding. A key or IV that is not 16 bytes throws std::invalid_argument.
Bytes AesCbcEncrypt(ByteView key, ByteView iv, ByteView plain);
/// None when the length or the padding is wrong.
std::optional<Bytes> AesCbcDecrypt(ByteView key, ByteView iv, ByteView cipher);

/// Takes the same time wherever the two differ.
bool FixedTimeEquals(ByteView a, ByteView b);

/// From the system's cryptographic source, so not repeatable from a seed.
Bytes SecureRandomBytes(std::size_t count);
/// A random GUID in lower case: "0f8fad5b-d9cb-469f-a165-70867728950e".
std::string NewGuid();

}  // namespace base
