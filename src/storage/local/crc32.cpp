#include "storage/local/crc32.h"

#include <array>

namespace storage {
namespace {

constexpr std::uint32_t CrcSeed = 0xFFFFFFFF;
constexpr std::uint32_t kReflectedPolynomial = 0xEDB88320;

constexpr auto CrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t byte = 0; byte < table.size(); ++byte) {
        std::uint32_t crc = byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? crc >> 1 ^ kReflectedPolynomial : crc >> 1;
        table[byte] = crc;
    }
    return table;
}();

}  // namespace

std::uint32_t Crc32::ComputeCrc32(std::uint32_t oldCrc, std::uint8_t value) {
    return CrcTable[(oldCrc ^ value) & 0xFF] ^ oldCrc >> 8;
}

void Crc32::Update(base::ByteView buffer) {
    std::uint32_t crc = _crc ^ CrcSeed;
    for (const std::uint8_t byte : buffer) crc = ComputeCrc32(crc, byte);
    _crc = crc ^ CrcSeed;
}

}  // namespace storage
