#include "backend/realtime/realtime_frame_codec.h"

#include "base/format.h"
#include "storage/lz4_size_prefixed_block.h"

namespace backend::RealtimeFrameCodec {
namespace {

using base::Format;
using base::FormatError;

std::string Decompress(std::string_view data) {
    if (data.size() > MaxWireBytes) {
        throw FormatError(Format("Realtime frame exceeds wire limit: {0} bytes.", data.size()));
    }
    const size_t size = storage::LZ4SizePrefixedBlock::GetDecompressedSize(base::AsBytes(data));
    if (size < 1 || size > MaxUncompressedBytes) {
        throw FormatError(Format("Invalid realtime frame header: uncompressed size {0}.", size));
    }
    std::string text = storage::LZ4SizePrefixedBlock::DecompressToUtf8String(base::AsBytes(data));
    if (text.empty()) throw FormatError(Format("Failed to decompress realtime frame ({0} bytes).", data.size()));
    return text;
}

}  // namespace

std::string Encode(const base::Json& frame) {
    const std::string text = frame.Dump();
    if (text.size() > MaxUncompressedBytes) {
        throw std::length_error(
            Format("Realtime frame exceeds {0} uncompressed bytes: {1}.", MaxUncompressedBytes, text.size()));
    }
    const base::Bytes block = storage::LZ4SizePrefixedBlock::CompressFromUtf8String(text);
    if (block.empty()) throw std::runtime_error(Format("Failed to compress realtime frame ({0} bytes).", text.size()));
    return std::string(base::AsText(block));
}

RealtimeMessage Decode(std::string_view data) {
    base::Json frame = base::Json::TryParse(Decompress(data)).value_or(nullptr);
    if (!frame.IsObject()) throw FormatError("Realtime frame is not a JSON object.");
    std::string type = frame["type"].ToString();
    if (type.empty()) throw FormatError("Realtime frame has no type discriminator.");
    return {std::move(type), frame["roomId"].ToString(), frame["reqId"].ToString(), std::move(frame)};
}

}  // namespace backend::RealtimeFrameCodec
