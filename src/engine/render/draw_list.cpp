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
    _vertices.clear();
    _indices.clear();
    _open.clear();
    _pieces.clear();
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
    for (int i = 0; i + 3 < std::ssize(vertices); i += 2) AddIndices(first + i, std::array{0, 1, 2, 1, 3, 2});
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
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) AddIndices(first + row * 4 + column, std::array{0, 1, 5, 0, 5, 4});
    }
}

int DrawList::AddVertices(const Texture* texture, std::span<const Vertex> vertices) {
    const std::optional<PixelRect> clip = _clips.empty() ? std::nullopt : std::optional(_clips.back());
    const int first = static_cast<int>(_vertices.size());
    base::Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const auto& [position, uv, color] : vertices) {
        // SDL refuses a whole batch for one coordinate that rounding has pushed off the texture.
        const Vec2 pixel = _view.Point(position);
        _vertices.push_back({pixel, {base::Clamp01(uv.x), base::Clamp01(uv.y)}, color});
        bounds.min = glm::min(bounds.min, pixel);
        bounds.max = glm::max(bounds.max, pixel);
    }

    const std::optional<int> joined = BatchToJoin(texture, clip, bounds);
    const int batch = joined.value_or(static_cast<int>(_open.size()));
    if (!joined) _open.push_back({.texture = texture, .clip = clip});
    _open[batch].Cover(bounds);
    _pieces.push_back({batch, first, static_cast<int>(vertices.size()), static_cast<int>(_indices.size()), 0});
    _isSealed = false;
    return first;
}

void DrawList::AddIndices(int first, std::span<const int> indices) {
    for (const int index : indices) _indices.push_back(first + index);
    _pieces.back().indexCount += static_cast<int>(indices.size());
}

bool DrawList::OpenBatch::Overlaps(const base::Rect& rect) const {
    return std::any_of(areas.begin(), areas.begin() + areaCount,
                       [&](const base::Rect& area) { return area.Overlaps(rect); });
}

void DrawList::OpenBatch::Cover(const base::Rect& rect) {
    const auto join = [](const base::Rect& a, const base::Rect& b) {
        return base::Rect{glm::min(a.min, b.min), glm::max(a.max, b.max)};
    };
    const auto size = [](const base::Rect& a) { return a.Width() * a.Height(); };
    if (areaCount < kMaxAreas) {
        areas[areaCount++] = rect;
        return;
    }
    base::Rect* best = &areas[0];
    float leastGrowth = std::numeric_limits<float>::max();
    for (base::Rect& area : areas) {
        if (const float growth = size(join(area, rect)) - size(area); growth < leastGrowth) {
            leastGrowth = growth;
            best = &area;
        }
    }
    *best = join(*best, rect);
}

std::optional<int> DrawList::BatchToJoin(const Texture* texture, const std::optional<PixelRect>& clip,
                                         const base::Rect& bounds) const {
    // Far enough back for a crowd whose members each paint on two or three atlases, and no further, as every step
    // costs a test for each piece of geometry. A pixel of margin, as edges that only touch may share a pixel.
    constexpr int kLookBack = 8;
    const base::Rect reach{bounds.min - Vec2(1), bounds.max + Vec2(1)};
    for (int batch = static_cast<int>(_open.size()) - 1, steps = 0; batch >= 0 && steps < kLookBack; --batch, ++steps) {
        if (_open[batch].texture == texture && _open[batch].clip == clip) return batch;
        if (_open[batch].Overlaps(reach)) return std::nullopt;
    }
    return std::nullopt;
}

const DrawList::Output& DrawList::Sealed() const {
    if (_isSealed) return _output;
    _isSealed = true;

    // Where each batch's vertices and indices begin in the output.
    _batchVertices.assign(_open.size(), 0);
    _batchIndices.assign(_open.size(), 0);
    for (const Piece& piece : _pieces) {
        _batchVertices[piece.batch] += piece.vertexCount;
        _batchIndices[piece.batch] += piece.indexCount;
    }
    _output._batches.clear();
    int vertexEnd = 0, indexEnd = 0;
    for (std::size_t batch = 0; batch < _open.size(); ++batch) {
        _output._batches.push_back({.texture = _open[batch].texture,
                                    .clip = _open[batch].clip,
                                    .firstVertex = vertexEnd,
                                    .vertexCount = 0,
                                    .firstIndex = indexEnd,
                                    .indexCount = 0});
        vertexEnd += _batchVertices[batch];
        indexEnd += _batchIndices[batch];
    }

    _output._vertices.resize(_vertices.size());
    _output._indices.resize(_indices.size());
    for (const Piece& piece : _pieces) {
        Batch& batch = _output._batches[piece.batch];
        const int offset = batch.vertexCount - piece.firstVertex;
        std::copy_n(_vertices.begin() + piece.firstVertex, piece.vertexCount,
                    _output._vertices.begin() + batch.firstVertex + batch.vertexCount);
        for (int i = 0; i < piece.indexCount; ++i) {
            _output._indices[batch.firstIndex + batch.indexCount + i] = _indices[piece.firstIndex + i] + offset;
        }
        batch.vertexCount += piece.vertexCount;
        batch.indexCount += piece.indexCount;
    }
    return _output;
}

}  // namespace engine
