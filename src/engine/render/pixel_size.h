#pragma once

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The size itself if it fits within `bounds`, or else the largest of its shape that does.
constexpr PixelSize FitWithin(PixelSize size, PixelSize bounds) {
    if (size.width <= bounds.width && size.height <= bounds.height) return size;
    const auto scaled = [](int side, int to, int from) {
        const long long result = static_cast<long long>(side) * to / from;
        return result < 1 ? 1 : static_cast<int>(result);
    };
    const bool widthLimits =
        static_cast<long long>(size.width) * bounds.height >= static_cast<long long>(size.height) * bounds.width;
    if (widthLimits) return {bounds.width, scaled(size.height, bounds.width, size.width)};
    return {scaled(size.width, bounds.height, size.height), bounds.height};
}

}  // namespace engine
