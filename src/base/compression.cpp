/*
 * Packs and unpacks gzip data in memory. Gzip and Gunzip each prepare a zlib stream, leave its
 * release to a guard, and let Pump run it to the end with the matching step function.
 */
#include "base/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <new>

namespace base {
namespace {

// Adding 16 to the window size is how zlib is asked for a gzip wrapper.
constexpr int kGzipWindowBits = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

std::optional<Bytes> Pump(z_stream& stream, int (*step)(z_stream*, int), ByteView input, std::size_t maxSize) {
    stream.next_in = input.data();
    stream.avail_in = static_cast<uInt>(input.size());
    Bytes output;
    std::array<std::uint8_t, 16'384> chunk;
    while (true) {
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        const int status = step(&stream, Z_FINISH);
        output.insert(output.end(), chunk.data(), stream.next_out);
        // Tested after each chunk, so the output passes the limit by at most 16,384 bytes before
        // unpacking stops.
        if (output.size() > maxSize) return std::nullopt;
        if (status == Z_STREAM_END) return output;
        // A full chunk means there may be more to write. If room is left and the stream has not
        // ended, the input is cut short or damaged, and another round would not help.
        const bool onlyNeedsRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
        if (!onlyNeedsRoom) return std::nullopt;
    }
}

}  // namespace

Bytes Gzip(ByteView data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, kDefaultMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc();
    }
    const StreamGuard guard(&stream, deflateEnd);
    return Pump(stream, deflate, data, SIZE_MAX).value();
}

std::optional<Bytes> Gunzip(ByteView packed, std::size_t maxSize) {
    z_stream stream{};
    if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) throw std::bad_alloc();
    const StreamGuard guard(&stream, inflateEnd);
    return Pump(stream, inflate, packed, maxSize);
}

}  // namespace base
