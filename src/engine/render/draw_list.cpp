#include "engine/render/draw_list.h"

#include "engine/assets/sprite.h"

#include <algorithm>
#include <limits>

namespace engine {

using base::Affine;
using base::Rect;
using base::Vec2;

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(base::Clamp01(channel) * 255.f + 0.5f);
}

PixelRect Intersection(PixelRect a, PixelRect b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    return {left, top, std::max(0, std::min(a.x + a.width, b.x + b.width) - left),
            std::max(0, std::min(a.y + a.height, b.y + b.height) - top)};
}

/// The four lines that cut one axis of a nine-slice: where they fall in the area, and as fractions of the sprite.
struct Cuts {
    std::array<float, 4> position;
    std::array<float, 4> fraction;
};

Cuts CutAxis(float min, float max, float lowBorder, float highBorder, float spriteLength, float scale) {
    if (const float borders = lowBorder + highBorder; borders > 0) scale = std::min(scale, (max - min) / borders);
    return {{min, min + lowBorder * scale, max - highBorder * scale, max},
            {0, lowBorder / spriteLength, 1 - highBorder / spriteLength, 1}};
}

}  // namespace

Pixel Tint(base::Color color, bool additive) {
    const float alpha = base::Clamp01(color.a);
    return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha), ToByte(additive ? 0 : alpha)};
}

void DrawList::Clear() {
    _view = {};
    _clips.clear();
    for (std::size_t batch = 0; batch < _open.size(); ++batch) {
        _storage[batch].vertices.clear();
        _storage[batch].indices.clear();
    }
    _open.clear();
    _current = nullptr;
    _isSealed = false;
}

void DrawList::PushClip(const Rect& area) {
    // Far beyond any window, and small enough for the sums of `Intersection`.
    constexpr float kLimit = 1 << 24;
    const auto round = [&](float value) { return base::RoundToInt(base::Clamp(value, -kLimit, kLimit)); };
    const Vec2 a = _view.Point(area.min);
    const Vec2 b = _view.Point(area.max);
    const int left = round(std::min(a.x, b.x));
    const int top = round(std::min(a.y, b.y));
    PixelRect clip{left, top, round(std::max(a.x, b.x)) - left, round(std::max(a.y, b.y)) - top};
    if (area.Width() <= 0 || area.Height() <= 0) clip = {};
    _clips.push_back(_clips.empty() ? clip : Intersection(clip, _clips.back()));
}

void DrawList::PopClip() {
    _clips.pop_back();
}

void DrawList::AddQuad(const Texture* texture, const std::array<Vertex, 4>& corners) {
    AddTriangles(texture, corners, std::array{0, 1, 2, 0, 2, 3});
}

void DrawList::AddTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const int> indices) {
    if (!indices.empty()) AddIndices(AddVertices(texture, vertices), indices);
}

void DrawList::AddStrip(const Texture* texture, std::span<const Vertex> vertices) {
    if (vertices.size() < 4) return;
    const int first = AddVertices(texture, vertices);
    std::vector<int>& indices = _current->indices;
    const std::size_t end = indices.size();
    indices.resize(end + (vertices.size() / 2 - 1) * 6);
    int* out = indices.data() + end;
    for (int i = first; i + 3 < first + std::ssize(vertices); i += 2) {
        *out++ = i;
        *out++ = i + 1;
        *out++ = i + 2;
        *out++ = i + 1;
        *out++ = i + 3;
        *out++ = i + 2;
    }
}

void DrawList::AddRect(const Texture* texture, const Affine& transform, const Rect& area, const UvRect& uv,
                       Pixel color) {
    AddQuad(texture, {Vertex{transform.Point(area.min), {uv.topLeft.x, uv.bottomRight.y}, color},
                      Vertex{transform.Point({area.max.x, area.min.y}), uv.bottomRight, color},
                      Vertex{transform.Point(area.max), {uv.bottomRight.x, uv.topLeft.y}, color},
                      Vertex{transform.Point({area.min.x, area.max.y}), uv.topLeft, color}});
}

void DrawList::AddSprite(Sprite sprite, const Affine& transform, const Rect& area, Pixel color) {
    if (sprite) AddRect(sprite.GetTexture(), transform, area, sprite.Uv(), color);
}

void DrawList::AddSliced(Sprite sprite, const Affine& transform, const Rect& area, Pixel color, float borderScale) {
    if (!sprite.IsSliced()) return AddSprite(sprite, transform, area, color);
    if (area.Width() <= 0 || area.Height() <= 0) return;

    const SpriteBorder& border = sprite.Border();
    const Cuts columns = CutAxis(area.min.x, area.max.x, border.left, border.right, sprite.Size().x, borderScale);
    const Cuts rows = CutAxis(area.min.y, area.max.y, border.bottom, border.top, sprite.Size().y, borderScale);
    std::array<Vertex, 16> grid;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            grid[row * 4 + column] = {transform.Point({columns.position[column], rows.position[row]}),
                                      sprite.Uv().At({columns.fraction[column], rows.fraction[row]}), color};
        }
    }
    const int first = AddVertices(sprite.GetTexture(), grid);
    std::array<int, 9 * 6> indices;
    for (int row = 0, i = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const int corner = row * 4 + column;
            for (const int offset : {0, 1, 5, 0, 5, 4}) indices[i++] = corner + offset;
        }
    }
    AddIndices(first, indices);
}

int DrawList::AddVertices(const Texture* texture, std::span<const Vertex> vertices) {
    const std::optional<PixelRect> clip = _clips.empty() ? std::nullopt : std::optional(_clips.back());
    // The bounds come first, as they choose the batch, and the vertices are mapped again as they are stored: cheaper
    // than keeping them aside in between.
    base::Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    bool isLight = true;
    for (const Vertex& vertex : vertices) {
        const Vec2 pixel = _view.Point(vertex.position);
        bounds.min = glm::min(bounds.min, pixel);
        bounds.max = glm::max(bounds.max, pixel);
        isLight &= vertex.color.a == 0;
    }

    const std::optional<int> joined = BatchToJoin(texture, clip, bounds, isLight);
    const int batch = joined.value_or(static_cast<int>(_open.size()));
    if (!joined) {
        _open.push_back({.texture = texture, .clip = clip});
        if (_storage.size() < _open.size()) _storage.emplace_back();
    }
    OpenBatch& open = _open[batch];
    open.all.Cover(bounds);
    if (!isLight) open.solid.Cover(bounds);

    _current = &_storage[batch];
    std::vector<Vertex>& stored = _current->vertices;
    const std::size_t first = stored.size();
    stored.resize(first + vertices.size());
    Vertex* out = stored.data() + first;
    for (const auto& [position, uv, color] : vertices) {
        // SDL refuses a whole batch for one coordinate that rounding has pushed off the texture.
        *out++ = {_view.Point(position), {base::Clamp01(uv.x), base::Clamp01(uv.y)}, color};
    }
    _isSealed = false;
    return static_cast<int>(first);
}

void DrawList::AddIndices(int first, std::span<const int> indices) {
    std::vector<int>& stored = _current->indices;
    const std::size_t end = stored.size();
    stored.resize(end + indices.size());
    int* out = stored.data() + end;
    for (const int index : indices) *out++ = first + index;
}

bool DrawList::Areas::Overlaps(const base::Rect& rect) const {
    return std::any_of(rects.begin(), rects.begin() + count,
                       [&](const base::Rect& area) { return area.Overlaps(rect); });
}

void DrawList::Areas::Cover(const base::Rect& rect) {
    const auto join = [](const base::Rect& a, const base::Rect& b) {
        return base::Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
    };
    const auto size = [](const base::Rect& a) { return a.Width() * a.Height(); };
    if (count < kMax) {
        rects[count++] = rect;
        return;
    }
    base::Rect* best = &rects[0];
    float leastGrowth = std::numeric_limits<float>::max();
    for (base::Rect& area : rects) {
        if (const float growth = size(join(area, rect)) - size(area); growth < leastGrowth) {
            leastGrowth = growth;
            best = &area;
            // Most pieces of a crowd fall inside an area that they have already grown.
            if (growth <= 0) break;
        }
    }
    *best = join(*best, rect);
}

std::optional<int> DrawList::BatchToJoin(const Texture* texture, const std::optional<PixelRect>& clip,
                                         const base::Rect& bounds, bool isLight) const {
    // Far enough back for a crowd whose members each paint on two or three atlases, and no further, as every step
    // costs a test for each piece of geometry. A pixel of margin, as edges that only touch may share a pixel. Light
    // passes over light, as adding is the same in any order, but over nothing else.
    constexpr int kLookBack = 8;
    const base::Rect reach{bounds.min - Vec2(1), bounds.max + Vec2(1)};
    for (int batch = static_cast<int>(_open.size()) - 1, steps = 0; batch >= 0 && steps < kLookBack; --batch, ++steps) {
        const OpenBatch& open = _open[batch];
        if (open.texture == texture && open.clip == clip) return batch;
        if ((isLight ? open.solid : open.all).Overlaps(reach)) return std::nullopt;
    }
    return std::nullopt;
}

const DrawList::Output& DrawList::Sealed() const {
    if (_isSealed) return _output;
    _isSealed = true;

    std::size_t vertexCount = 0, indexCount = 0;
    for (std::size_t batch = 0; batch < _open.size(); ++batch) {
        vertexCount += _storage[batch].vertices.size();
        indexCount += _storage[batch].indices.size();
    }
    _output._vertices.resize(vertexCount);
    _output._indices.resize(indexCount);
    _output._batches.clear();
    int vertexEnd = 0, indexEnd = 0;
    for (std::size_t batch = 0; batch < _open.size(); ++batch) {
        const Storage& storage = _storage[batch];
        const Batch& made =
            _output._batches.emplace_back(Batch{.texture = _open[batch].texture,
                                                .clip = _open[batch].clip,
                                                .firstVertex = vertexEnd,
                                                .vertexCount = static_cast<int>(storage.vertices.size()),
                                                .firstIndex = indexEnd,
                                                .indexCount = static_cast<int>(storage.indices.size())});
        std::copy(storage.vertices.begin(), storage.vertices.end(), _output._vertices.begin() + vertexEnd);
        std::copy(storage.indices.begin(), storage.indices.end(), _output._indices.begin() + indexEnd);
        vertexEnd += made.vertexCount;
        indexEnd += made.indexCount;
    }
    return _output;
}

}  // namespace engine
