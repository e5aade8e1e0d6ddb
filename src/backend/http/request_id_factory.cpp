/*
 * Builds each id from a millisecond clock and random bytes, and remembers both in one engine-wide
 * `LastId`. A new millisecond draws fresh bytes; otherwise the old time stays and the bytes count
 * up by one, which keeps the ids rising.
 */
#include "backend/http/request_id_factory.h"

#include <stdexcept>

#include "base/crypto.h"
#include "engine/engine.h"

namespace backend {
namespace {

// In ascending ASCII order, so that comparing two ids as text compares their values.
constexpr std::string_view Base32Chars = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int kBitsPerDigit = 5;
constexpr int kTimeDigits = 10;
constexpr size_t kRandomBytes = 10;

struct LastId {
    std::int64_t timestamp = -1;
    base::Bytes random;
};

// Carries from the last byte to the first: 00 FF becomes 01 00. Throws when the carry runs out of
// the first byte.
void Increment(base::Bytes& bigEndian) {
    for (auto byte = bigEndian.rbegin(); byte != bigEndian.rend(); ++byte) {
        if (++*byte != 0) return;
    }
    throw std::logic_error("Monotonic ULID overflow within a single millisecond.");
}

char DigitAt(std::uint64_t bits, int shift) {
    return Base32Chars[(bits >> shift) % Base32Chars.size()];
}

std::string Encode(const LastId& id) {
    std::string text;
    for (int digit = kTimeDigits - 1; digit >= 0; --digit) text += DigitAt(id.timestamp, digit * kBitsPerDigit);

    std::uint64_t bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : id.random) {
        bits = bits << 8 | byte;
        // Emits a digit for every five bits gathered and carries the rest over: the first byte
        // gives one digit and leaves 3 bits, the second makes that 11, gives two and leaves 1. Ten
        // bytes are 80 bits, so 16 digits come out with none left.
        for (bitCount += 8; bitCount >= kBitsPerDigit; bitCount -= kBitsPerDigit) {
            text += DigitAt(bits, bitCount - kBitsPerDigit);
        }
    }
    return text;
}

}  // namespace

std::string RequestIdFactory::New() {
    auto& last = engine::Engine::Service<LastId>();
    const std::int64_t now = engine::Time::UnixMilliseconds();
    if (now > last.timestamp || last.random.empty()) {
        last = {now, base::SecureRandomBytes(kRandomBytes)};
    } else {
        Increment(last.random);
    }
    return Encode(last);
}

}  // namespace backend
