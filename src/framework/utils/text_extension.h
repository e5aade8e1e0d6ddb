// Technical texts: dotted names, download sizes, and packing a text small enough to send.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace framework::KivEx {

/// What follows the last separator; everything when there is none.
constexpr std::string_view GetLastScope(std::string_view input, char separator) {
    const std::size_t last = input.rfind(separator);
    return last == std::string_view::npos ? input : input.substr(last + 1);
}

/// "1023 B", "1.0 KB", "1.5 MB".
std::string ToFormatByteSize(int64_t bytes);

std::string CompressToGzipBase64(std::string_view text);
/// Logs and throws when the source is not what CompressToGzipBase64 makes.
std::string DecompressFromGzipBase64(std::string_view source);

}  // namespace framework::KivEx
