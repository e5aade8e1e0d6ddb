// The gzip format, over zlib.
#pragma once

#include <optional>

#include "base/bytes.h"

namespace base {

inline constexpr std::size_t kDefaultGunzipLimit = std::size_t{64} << 20;

Bytes Gzip(ByteView data);
/// None when the data is damaged, or would unpack to more than `maxSize` bytes.
std::optional<Bytes> Gunzip(ByteView packed, std::size_t maxSize = kDefaultGunzipLimit);

}  // namespace base
