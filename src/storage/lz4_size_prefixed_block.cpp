#include "storage/lz4_size_prefixed_block.h"

#include <lz4.h>

#include <climits>
#include <stdexcept>

#include "base/strings.h"

namespace storage {
namespace {

/// No byte of a block stands for more output than this, so a longer claim is refused before it is allocated.
constexpr std::size_t kMaxExpansion = 255;

base::ByteView Slice(base::ByteView data, int start, int length) {
    if (start < 0 || length < 0 || std::int64_t{start} + length > std::ssize(data)) {
        throw std::out_of_range("The slice is outside the data.");
    }
    return data.subspan(start, length);
}

}  // namespace

int LZ4SizePrefixedBlock::GetDecompressedSize(base::ByteView compressedData) {
    if (compressedData.size() < SizePrefixByteCount) return 0;
    std::uint32_t size = 0;
    for (const std::uint8_t byte : compressedData.first(SizePrefixByteCount)) size = size << 8 | byte;
    return size <= MaxAllowedDecompressedSize ? static_cast<int>(size) : 0;
}

base::Bytes LZ4SizePrefixedBlock::Decompress(base::ByteView data) {
    const int size = GetDecompressedSize(data);
    if (size == 0) return {};
    const std::string_view block = base::AsText(data.subspan(SizePrefixByteCount));
    if (block.size() > INT_MAX || static_cast<std::size_t>(size) > block.size() * kMaxExpansion) return {};

    base::Bytes output(size);
    const int produced =
        LZ4_decompress_safe(block.data(), reinterpret_cast<char*>(output.data()), static_cast<int>(block.size()), size);
    if (produced != size) return {};
    return output;
}

std::string LZ4SizePrefixedBlock::DecompressToUtf8String(base::ByteView data) {
    return base::RepairUtf8(base::AsText(Decompress(data)));
}

base::Bytes LZ4SizePrefixedBlock::Decompress(base::ByteView data, int start, int length) {
    return Decompress(Slice(data, start, length));
}

std::string LZ4SizePrefixedBlock::DecompressToUtf8String(base::ByteView data, int start, int length) {
    return DecompressToUtf8String(Slice(data, start, length));
}

base::Bytes LZ4SizePrefixedBlock::Compress(base::ByteView data) {
    if (data.empty() || data.size() > MaxAllowedDecompressedSize) return {};
    const int size = static_cast<int>(data.size());
    const int capacity = LZ4_compressBound(size);

    base::Bytes container(SizePrefixByteCount + capacity);
    for (int i = 0; i < SizePrefixByteCount; ++i) container[i] = size >> 8 * (SizePrefixByteCount - 1 - i) & 0xFF;
    char* block = reinterpret_cast<char*>(container.data() + SizePrefixByteCount);
    const int encoded = LZ4_compress_default(base::AsText(data).data(), block, size, capacity);
    if (encoded < 1) return {};
    container.resize(SizePrefixByteCount + encoded);
    return container;
}

base::Bytes LZ4SizePrefixedBlock::CompressFromUtf8String(std::string_view data) {
    return Compress(base::AsBytes(data));
}

}  // namespace storage
