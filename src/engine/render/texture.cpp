/*
 * Creates textures and keeps, for dynamic ones, a single range of rows changed since the range was
 * last empty.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

Texture::Texture(int width, int height) : _pixels(width, height) {}

Texture::Texture(std::filesystem::path packedFile) : _packedFile(std::move(packedFile)) {}

Bitmap& Texture::Edit(PixelRect area) {
    const int first = std::clamp(area.y, 0, _pixels.Height());
    const int end = std::clamp(area.y + area.height, first, _pixels.Height());
    // Equal ends mean no dirty rows, and such a range must not be merged: its stale ends would
    // widen the new one. Otherwise rows 10 to 20 and 40 to 50 become 10 to 50.
    const bool wasClean = _firstDirtyRow == _endDirtyRow;
    _firstDirtyRow = wasClean ? first : std::min(_firstDirtyRow, first);
    _endDirtyRow = wasClean ? end : std::max(_endDirtyRow, end);
    return _pixels;
}

}  // namespace engine
