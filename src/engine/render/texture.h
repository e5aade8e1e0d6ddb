#pragma once

#include "engine/render/bitmap.h"

#include <filesystem>
#include <memory>

namespace engine {

/// What a display keeps of a texture on the graphics card.
class GpuTexture {
public:
    virtual ~GpuTexture() = default;
};

/// A picture that triangles are drawn with. It needs no display: whichever display first meets it in a draw list
/// uploads it. Texture coordinates run from (0, 0) at the top left to (1, 1) at the bottom right.
class Texture {
public:
    /// A transparent texture that is filled while the game runs, such as the glyph atlas.
    Texture(int width, int height);
    /// A packed atlas page. The file is not read until the page is drawn, so never in a headless run.
    explicit Texture(std::filesystem::path packedFile);

    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    bool IsDynamic() const { return _packedFile.empty(); }
    const std::filesystem::path& PackedFile() const { return _packedFile; }

    /// The pixels of a dynamic texture.
    const Bitmap& Pixels() const { return _pixels; }
    /// Hands out the pixels of a dynamic texture, of which the caller changes only `area`.
    Bitmap& Edit(PixelRect area);

private:
    friend class Display;

    std::filesystem::path _packedFile;
    Bitmap _pixels;
    mutable int _firstDirtyRow = 0;
    mutable int _endDirtyRow = 0;
    mutable std::unique_ptr<GpuTexture> _gpu;
};

}  // namespace engine
