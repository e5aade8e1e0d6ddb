/*
 * Formats byte counts and packs text as gzip inside Base64, with unpacking undoing the two layers
 * in reverse order.
 */
#include "framework/utils/text_extension.h"

#include <stdexcept>

#include "base/compression.h"
#include "base/format.h"
#include "base/strings.h"
#include "framework/utils/kiv.h"

namespace framework::KivEx {

std::string ToFormatByteSize(int64_t bytes) {
    constexpr double kKilobyte = 1024;
    constexpr double kMegabyte = kKilobyte * kKilobyte;
    const auto size = static_cast<double>(bytes);
    // The unit is chosen before rounding: 1536 gives "1.5 KB", and 1048575, one byte short of a
    // megabyte, gives "1024.0 KB".
    if (size >= kMegabyte) return base::Format("{0:F1} MB", size / kMegabyte);
    if (size >= kKilobyte) return base::Format("{0:F1} KB", size / kKilobyte);
    return base::Format("{0} B", bytes);
}

std::string CompressToGzipBase64(std::string_view text) {
    return base::ToBase64(base::Gzip(base::AsBytes(text)));
}

std::string DecompressFromGzipBase64(std::string_view source) {
    const auto packed = base::FromBase64(source);
    const auto bytes = packed ? base::Gunzip(*packed) : std::nullopt;
    if (bytes) return std::string(base::AsText(*bytes));

    // An empty packed means that the Base64 step failed; otherwise it was the gzip step.
    const char* failure = packed ? "The data is not a gzip stream." : "The text is not Base64.";
    kiv::LogError(failure);
    throw std::invalid_argument(failure);
}

}  // namespace framework::KivEx
