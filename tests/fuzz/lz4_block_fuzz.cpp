// Any bytes decode to their stated length or to nothing, and any bytes survive a round trip.
#include <algorithm>
#include <cstdlib>

#include "storage/lz4_size_prefixed_block.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using Block = storage::LZ4SizePrefixedBlock;
    const base::ByteView input(data, size);

    const base::Bytes decoded = Block::Decompress(input);
    if (!decoded.empty() && std::ssize(decoded) != Block::GetDecompressedSize(input)) std::abort();
    if (!std::ranges::equal(Block::Decompress(Block::Compress(input)), input)) std::abort();
    return 0;
}
