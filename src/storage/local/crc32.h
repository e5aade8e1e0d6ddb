#pragma once

#include <cstdint>

#include "base/bytes.h"

namespace storage {

/// The running CRC-32 of zlib, gzip and PNG. Bytes may come in pieces of any size.
class Crc32 {
public:
    /// One table step, without the inversions before and after.
    static std::uint32_t ComputeCrc32(std::uint32_t oldCrc, std::uint8_t value);

    std::uint32_t Value() const { return _crc; }
    void SetValue(std::uint32_t value) { _crc = value; }
    void Reset() { _crc = 0; }
    void Update(std::uint8_t value) { Update(base::ByteView(&value, 1)); }
    void Update(base::ByteView buffer);

private:
    std::uint32_t _crc = 0;
};

}  // namespace storage
