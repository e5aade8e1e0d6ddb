/*
 * Draws sprites into bitmaps and packs them onto as few pages as its simple shelves allow. Each
 * drawing becomes an entry with an optional silhouette; the entries are sorted by height and go to
 * the first page with room. Only when all are placed are the pages painted and saved, and the
 * texture coordinates that this yields go into the index. Pages and entries refer to one another
 * and to the drawings by pointer, so none of these may move once packing begins.
 */
#include "pack/art/atlas_builder.h"

#include "engine/assets/atlas_file.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace pack {
namespace {

using engine::Bitmap;

// Limits both the width and the height of a page, in pixels.
constexpr int kMaxPageSize = 4096;
/// Each picture's edge is repeated this far, and cells start on multiples of it, so that neighbours stay apart even in
/// the smallest mipmap.
constexpr int kGutter = 1 << engine::kAtlasMipLevels;
/// Anything larger is scenery, which never flashes.
constexpr float kMaxSilhouetteSize = 900;

/// A picture with its gutter, and where it goes.
struct Cell {
    Bitmap picture;
    int x = 0;
    int y = 0;

    // Adds a gutter on both sides and rounds up to a multiple of it. With a gutter of 8, a length
    // of 10 needs 26 and gets 32, while 16 needs exactly 32.
    static int Padded(int length) { return (length + 3 * kGutter - 1) / kGutter * kGutter; }
    int Width() const { return Padded(picture.Width()); }
    int Height() const { return Padded(picture.Height()); }
};

/// A sprite and its silhouette, which must share a page.
struct Entry {
    const Drawing* drawing;
    Cell sprite;
    std::optional<Cell> silhouette;
};

/// Fills a page with shelves, each as high as the first cell put on it.
class Page {
public:
    explicit Page(int width) : _width(width) {}

    bool TryAdd(Entry& entry) {
        // The sprite may find a place where its silhouette does not. Restoring the shelves then
        // frees that place, and the next page tried overwrites the cell's position.
        const std::vector<Shelf> before = _shelves;
        if (TryPlace(entry.sprite) && (!entry.silhouette || TryPlace(*entry.silhouette))) {
            _entries.push_back(&entry);
            return true;
        }
        _shelves = before;
        return false;
    }

    /// Returns the sprites with their texture coordinates.
    std::vector<engine::SpriteData> Save(const fs::path& file) const {
        // A page is only as high as its shelves, so the last one may be much lower than the limit.
        Bitmap page(_width, Height());
        std::vector<engine::SpriteData> sprites;
        for (const Entry* entry : _entries) {
            engine::SpriteData& data = sprites.emplace_back(entry->drawing->data);
            data.uv = Paint(entry->sprite, page);
            if (entry->silhouette) data.silhouetteUv = Paint(*entry->silhouette, page);
        }
        page.SavePacked(file);
        return sprites;
    }

private:
    struct Shelf {
        // The top of the shelf, the height set by its first cell, and the width already taken from
        // the left.
        int y, height, used;
    };

    int Height() const { return _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height; }

    // Prefers the lowest shelf that fits, but opens a new one if the cell would fill two thirds of
    // its height or less. On a shelf of 96, a cell of 72 is snug and one of 64 is not. Once the
    // page has no room for another shelf, a loose fit is taken after all.
    bool TryPlace(Cell& cell) {
        Shelf* best = nullptr;
        for (Shelf& shelf : _shelves) {
            const bool fits = cell.Height() <= shelf.height && shelf.used + cell.Width() <= _width;
            if (fits && (!best || shelf.height < best->height)) best = &shelf;
        }
        const bool roomForShelf = Height() + cell.Height() <= kMaxPageSize;
        const bool snug = best && 3 * cell.Height() > 2 * best->height;
        if (!snug && roomForShelf) best = &_shelves.emplace_back(Height(), cell.Height(), 0);
        if (!best) return false;
        cell.x = best->used;
        cell.y = best->y;
        best->used += cell.Width();
        return true;
    }

    // Copies the picture into its cell and fills the gutter by clamping to the nearest edge pixel.
    // The coordinates returned leave the gutter out, so it shows only where filtering reaches past
    // the edge.
    static engine::UvRect Paint(const Cell& cell, Bitmap& page) {
        const Bitmap& picture = cell.picture;
        for (int y = 0; y < cell.Height(); ++y) {
            const int row = std::clamp(y - kGutter, 0, picture.Height() - 1);
            for (int x = 0; x < cell.Width(); ++x) {
                page.At(cell.x + x, cell.y + y) = picture.At(std::clamp(x - kGutter, 0, picture.Width() - 1), row);
            }
        }
        const auto uv = [&](int x, int y) {
            return base::Vec2(static_cast<float>(cell.x + kGutter + x) / page.Width(),
                              static_cast<float>(cell.y + kGutter + y) / page.Height());
        };
        return {uv(0, 0), uv(picture.Width(), picture.Height())};
    }

    int _width;
    std::vector<Shelf> _shelves;
    std::vector<const Entry*> _entries;
};

/// The shape in white at half size. Squaring the alpha keeps a soft glow from flashing as a white cloud.
Bitmap Silhouette(const Bitmap& picture) {
    // Rounds up, so a picture 5 wide gives 3. The last column and row are then read twice to fill
    // the block of four.
    Bitmap silhouette((picture.Width() + 1) / 2, (picture.Height() + 1) / 2);
    const auto coverage = [&](int x, int y) {
        const int alpha = picture.At(std::min(x, picture.Width() - 1), std::min(y, picture.Height() - 1)).a;
        // An alpha of 128 drops to 64, while 255 stays 255.
        return alpha * alpha / 255;
    };
    for (int y = 0; y < picture.Height(); y += 2) {
        for (int x = 0; x < picture.Width(); x += 2) {
            const auto mean = static_cast<std::uint8_t>(
                (coverage(x, y) + coverage(x + 1, y) + coverage(x, y + 1) + coverage(x + 1, y + 1)) / 4);
            // Colour is premultiplied by alpha, so white has the same value in all four channels.
            silhouette.At(x / 2, y / 2) = {mean, mean, mean, mean};
        }
    }
    return silhouette;
}

Entry MakeEntry(const Drawing& drawing) {
    const engine::SpriteData& data = drawing.data;
    const float longestSide = std::max(data.size.x, data.size.y);
    // Padding adds less than three gutters, so whatever passes here fits on a page.
    if (longestSide * drawing.resolution > kMaxPageSize - 3 * kGutter) {
        throw std::runtime_error(fmt::format("sprite '{}' is too large: lower its resolution", data.name));
    }
    Entry entry{&drawing, {drawing.Rasterize(drawing.resolution)}, std::nullopt};
    // Measured in the drawing's own units, so a higher resolution does not cost a sprite its
    // silhouette. Sliced sprites get none.
    if (longestSide <= kMaxSilhouetteSize && !engine::Sprite(data).IsSliced()) {
        entry.silhouette = Cell{Silhouette(entry.sprite.picture)};
    }
    return entry;
}

/// Wide enough for the widest cell, and for a roughly square page.
int PageWidth(const std::vector<Entry>& entries) {
    constexpr double kSlack = 1.5;
    double area = 0;
    int widest = 0;
    for (const Entry& entry : entries) {
        area += entry.sprite.Width() * entry.sprite.Height();
        widest = std::max(widest, entry.sprite.Width());
    }
    // An area of 600,000 gives the root of 900,000, about 949, before padding. Silhouettes are not
    // in the sum, so the slack has to cover them. The clamp needs a widest cell within the limit,
    // which MakeEntry ensures.
    return std::clamp(Cell::Padded(static_cast<int>(std::sqrt(area * kSlack))), widest, kMaxPageSize);
}

}  // namespace

void BuildAtlas(std::span<const Drawing> drawings, const fs::path& folder) {
    std::vector<Entry> entries;
    for (const Drawing& drawing : drawings) entries.push_back(MakeEntry(drawing));
    // High cells come first, so that lower ones can fill the shelves they open. A stable sort
    // keeps equal heights in the order given, and sorting must be over before pages point to the
    // entries.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.sprite.Height() > b.sprite.Height(); });

    const int width = PageWidth(entries);
    std::vector<Page> pages;
    for (Entry& entry : entries) {
        const bool placed = std::any_of(pages.begin(), pages.end(), [&](Page& page) { return page.TryAdd(entry); });
        if (!placed) pages.emplace_back(width).TryAdd(entry);
    }

    // Clears the old atlas, since it may have had more pages than the new one.
    fs::remove_all(folder);
    fs::create_directories(folder);
    engine::AtlasIndex index;
    // The size before the push is the page's number, so the place in the index matches the file's
    // name.
    for (const Page& page : pages) index.push_back(page.Save(engine::AtlasPageFile(folder, index.size())));
    engine::SaveAtlasIndex(folder, index);
}

}  // namespace pack
