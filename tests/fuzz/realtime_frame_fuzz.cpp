// Any bytes either decode to a frame with a type, or are refused with a format error.

#include "backend/realtime/realtime_frame_codec.h"
#include "base/format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    try {
        if (backend::RealtimeFrameCodec::Decode(base::AsText({data, size})).Type.empty()) std::abort();
    } catch (const base::FormatError&) {
    }
    return 0;
}
