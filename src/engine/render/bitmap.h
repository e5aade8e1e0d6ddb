#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

/// A colour as the graphics card takes it: eight bits a channel, already multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A block of pixels, counted from the top left corner of its bitmap.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// A picture in main memory, top row first. The file operations throw when they fail.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    std::span<Pixel> Pixels() { return _pixels; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// The part of `area` that lies inside the bitmap.
    Bitmap Crop(PixelRect area) const;

    /// Meant for opaque pictures such as screenshots: the pixels are written as they are.
    void SavePng(const std::filesystem::path& file) const;

    /// The format of atlas pages: LZ4 over the raw pixels, which loads many times faster than PNG.
    void SavePacked(const std::filesystem::path& file) const;
    static Bitmap LoadPacked(const std::filesystem::path& file);

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace engine
