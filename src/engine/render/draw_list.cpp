#include "engine/render/draw_list.h"

#include "engine/assets/sprite.h"

#include <algorithm>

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
    _batches.clear();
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
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != clip) {
        _batches.push_back({.texture = texture,
                            .clip = clip,
                            .firstVertex = static_cast<int>(_vertices.size()),
                            .firstIndex = static_cast<int>(_indices.size())});
    }
    for (const auto& [position, uv, color] : vertices) {
        // SDL refuses a whole batch for one coordinate that rounding has pushed off the texture.
        _vertices.push_back({_view.Point(position), {base::Clamp01(uv.x), base::Clamp01(uv.y)}, color});
    }
    const int first = _batches.back().vertexCount;
    _batches.back().vertexCount += static_cast<int>(vertices.size());
    return first;
}

void DrawList::AddIndices(int first, std::span<const int> indices) {
    for (const int index : indices) _indices.push_back(first + index);
    _batches.back().indexCount += static_cast<int>(indices.size());
}

}  // namespace engine
