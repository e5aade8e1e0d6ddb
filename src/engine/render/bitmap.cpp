/*
 * Holds a picture as one array of pixels, row after row, and moves it to and from files. PNG goes
 * out through an SDL surface, while the packed form is a small header with both sides, followed by
 * one LZ4 block. Reading back checks the header before memory is set aside from it, and each
 * failed step throws through `Fail`.
 */
#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <lz4.h>

#include <algorithm>
#include <fstream>
#include <memory>

namespace engine {
namespace {

// Keeps the raw size within an int: 16,384 x 16,384 pixels of 4 bytes are 1,073,741,824 bytes.
constexpr int kMaxPackedSide = 16'384;

struct PackedHeader {
    std::int32_t width;
    std::int32_t height;
};

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& file) {
    throw std::runtime_error(fmt::format("cannot {} {}", action, file.string()));
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::Crop(PixelRect area) const {
    // Each edge is clamped by itself, so an area that hangs over is cut and one wholly outside
    // gives an empty bitmap. With x = -5 and width 10, the left edge becomes 0, the right one 5,
    // and 5 columns remain.
    const int left = std::clamp(area.x, 0, _width);
    const int top = std::clamp(area.y, 0, _height);
    Bitmap part(std::clamp(area.x + area.width, left, _width) - left,
                std::clamp(area.y + area.height, top, _height) - top);
    for (int y = 0; y < part._height; ++y) {
        for (int x = 0; x < part._width; ++x) part.At(x, y) = At(left + x, top + y);
    }
    return part;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels and frees only itself, so the bitmap must outlive it. SDL
    // wants a pointer to mutable data, hence the cast.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()), _width, _height, 8 * sizeof(Pixel),
                                           _width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("write", file);
}

void Bitmap::SavePacked(const std::filesystem::path& file) const {
    const int rawSize = static_cast<int>(Pixels().size_bytes());
    // Room for the worst case, as data that does not compress grows a little.
    std::vector<char> packed(LZ4_compressBound(rawSize));
    const int packedSize = LZ4_compress_default(reinterpret_cast<const char*>(_pixels.data()), packed.data(), rawSize,
                                                static_cast<int>(packed.size()));
    const PackedHeader header{_width, _height};
    std::ofstream stream(file, std::ios::binary);
    stream.write(reinterpret_cast<const char*>(&header), sizeof header).write(packed.data(), packedSize);
    if (!stream.flush()) Fail("write", file);
}

Bitmap Bitmap::LoadPacked(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    PackedHeader header{};
    if (!stream.read(reinterpret_cast<char*>(&header), sizeof header)) Fail("read", file);
    if (std::min(header.width, header.height) <= 0 || std::max(header.width, header.height) > kMaxPackedSide) {
        Fail("decode", file);
    }
    std::vector<char> packed(std::filesystem::file_size(file) - sizeof header);
    stream.read(packed.data(), std::ssize(packed));

    Bitmap bitmap(header.width, header.height);
    const int rawSize = static_cast<int>(bitmap.Pixels().size_bytes());
    char* pixels = reinterpret_cast<char*>(bitmap._pixels.data());
    // The byte count is what was really read. Only a block that unpacks to exactly the size the
    // header promises is accepted.
    if (LZ4_decompress_safe(packed.data(), pixels, static_cast<int>(stream.gcount()), rawSize) != rawSize) {
        Fail("decode", file);
    }
    return bitmap;
}

}  // namespace engine
