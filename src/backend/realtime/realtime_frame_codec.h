#pragma once

#include <string>

#include "base/record.h"

namespace backend {

/// A frame from the gateway.
struct RealtimeMessage {
    std::string Type;       ///< Never empty.
    std::string ChannelId;  ///< The frame's "roomId"; empty for a frame that concerns the whole client.
    std::string ReqId;
    base::Json Frame;

    template <class Record>
    Record ToObject() const {
        return base::FromJson<Record>(Frame);
    }
};

/// On the wire a frame is one JSON object, compressed as a size-prefixed LZ4 block.
namespace RealtimeFrameCodec {

inline constexpr size_t HeaderSize = 4;
inline constexpr size_t MaxUncompressedBytes = 512 * 1024;
/// The prefix, and the worst that LZ4 makes of the largest text.
inline constexpr size_t MaxWireBytes = HeaderSize + MaxUncompressedBytes + MaxUncompressedBytes / 255 + 16;

/// Throws when the frame is too large.
std::string Encode(const base::Json& frame);
/// Throws `base::FormatError`. An oversized frame is refused before anything is unpacked.
RealtimeMessage Decode(std::string_view data);

}  // namespace RealtimeFrameCodec

}  // namespace backend
