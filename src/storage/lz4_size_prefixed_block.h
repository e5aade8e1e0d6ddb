// The container of game data, cached texts and realtime frames: the unpacked length as a big-endian 32-bit number,
// then one raw LZ4 block. Bad data never throws and is not logged; it gives an empty result, which callers report.
#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace storage {

class LZ4SizePrefixedBlock {
public:
    static constexpr int SizePrefixByteCount = 4;
    static constexpr int MaxAllowedDecompressedSize = 1 << 27;

    /// The stated length; 0 when it is missing or out of range.
    static int GetDecompressedSize(base::ByteView compressedData);

    static base::Bytes Decompress(base::ByteView data);
    /// Malformed UTF-8 becomes U+FFFD.
    static std::string DecompressToUtf8String(base::ByteView data);
    // A slice that is not inside the data throws std::out_of_range.
    static base::Bytes Decompress(base::ByteView data, int start, int length);
    static std::string DecompressToUtf8String(base::ByteView data, int start, int length);

    /// Empty for an input that is empty or longer than the maximum.
    static base::Bytes Compress(base::ByteView data);
    static base::Bytes CompressFromUtf8String(std::string_view data);
};

}  // namespace storage
