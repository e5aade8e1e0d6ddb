#include "backend/security/body_protection.h"

#include <algorithm>
#include <cctype>

#include "backend/http/net_client_config.h"
#include "base/crypto.h"
#include "base/format.h"
#include "base/strings.h"

namespace backend {
namespace {

using base::AsBytes;

constexpr size_t HexCharsForIkm = 32;
constexpr size_t UuidStringLength = 36;
constexpr size_t Sha256HexChars = 64;
constexpr size_t BlockBytes = base::kAesBlockSize;

std::string WithoutGuidHyphens(std::string_view id) {
    constexpr size_t kHyphensLastFirst[] = {23, 18, 13, 8};
    std::string digits(id);
    if (id.size() != UuidStringLength) return digits;
    for (const size_t place : kHyphensLastFirst) {
        if (id[place] == '-') digits.erase(place, 1);
    }
    return digits;
}

base::Bytes DecodeSessionId(std::string_view id) {
    const std::string digits = WithoutGuidHyphens(id);
    if (digits.size() != HexCharsForIkm) {
        throw base::FormatError(
            base::Format("sessionId hex must be 32 chars after removing hyphens, got {0} char input.", id.size()));
    }
    const auto stray = std::find_if(digits.begin(), digits.end(), [](unsigned char c) { return !std::isxdigit(c); });
    if (stray != digits.end()) throw base::FormatError(base::Format("Invalid hex char '{0}'", *stray));
    return *base::FromHex(digits);
}

void CheckKey(base::ByteView key) {
    if (key.size() == base::kAesKeySize) return;
    throw std::invalid_argument(base::Format("AES key must be {0} bytes.", base::kAesKeySize));
}

}  // namespace

SessionKeys SessionKeyDerivation::DeriveKeys(std::string_view sessionId, const BackendSettings& labels) {
    const base::Bytes material = DecodeSessionId(sessionId);
    SessionKeys keys{base::ToHex(base::HmacSha256(material, AsBytes(labels.LegacyHmacLabel))),
                     base::HmacSha256(material, AsBytes(labels.LegacyAesLabel))};
    keys.AesKey.resize(base::kAesKeySize);
    return keys;
}

std::string AesCryptoService::Encrypt(std::string_view plaintext, base::ByteView key) {
    CheckKey(key);
    return plaintext.empty() ? "" : EncryptWithIv(plaintext, key, base::SecureRandomBytes(BlockBytes));
}

std::string AesCryptoService::EncryptWithIv(std::string_view plaintext, base::ByteView key, base::ByteView iv) {
    CheckKey(key);
    if (iv.size() != BlockBytes) throw std::invalid_argument(base::Format("IV must be {0} bytes.", BlockBytes));
    return std::string(base::AsText(iv)).append(base::AsText(base::AesCbcEncrypt(key, iv, AsBytes(plaintext))));
}

std::string AesCryptoService::Decrypt(std::string_view wire, base::ByteView key) {
    CheckKey(key);
    if (wire.empty()) return "";
    if (wire.size() < 2 * BlockBytes) {
        throw CryptographicError("Wire payload too short; expected IV(16) || ciphertext(>=16).");
    }
    const auto plaintext = base::AesCbcDecrypt(key, AsBytes(wire).first(BlockBytes), AsBytes(wire).subspan(BlockBytes));
    if (!plaintext) throw CryptographicError("The ciphertext's length or padding is wrong.");
    return std::string(base::AsText(*plaintext));
}

std::string HmacService::Sign(std::string_view ciphertext, std::int64_t timestampMs, std::string_view hmacSecret) {
    const std::string payload = std::to_string(timestampMs) + '.' + base::ToHex(base::Sha256(AsBytes(ciphertext)));
    return base::ToHex(base::HmacSha256(AsBytes(hmacSecret), AsBytes(payload)));
}

bool HmacService::Verify(std::string_view ciphertext, std::int64_t timestampMs, std::string_view hmacSecret,
                         std::string_view expectedSignatureHex) {
    return FixedTimeHexEquals(Sign(ciphertext, timestampMs, hmacSecret), expectedSignatureHex);
}

bool HmacService::FixedTimeHexEquals(std::string_view a, std::string_view b) {
    if (a.size() != Sha256HexChars || b.size() != Sha256HexChars) return false;
    const auto left = base::FromHex(a);
    const auto right = base::FromHex(b);
    return left && right && base::FixedTimeEquals(*left, *right);
}

}  // namespace backend
