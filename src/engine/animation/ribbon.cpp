#include "engine/animation/ribbon.h"

#include "engine/async/time.h"
#include "engine/render/draw_list.h"
#include "engine/scene/binder.h"

namespace engine {
namespace {

using base::Vec2;

/// The band's cross-section at one point.
struct Rung {
    Vec2 centre;
    Vec2 halfWidth;
    base::Color color;
    float tiles = 0;  ///< Sprite lengths from the start.

    Rung Towards(const Rung& next, float atTiles) const {
        const float t = base::InverseLerp(tiles, next.tiles, atTiles);
        return {base::Lerp(centre, next.centre, t), base::Lerp(halfWidth, next.halfWidth, t),
                base::Lerp(color, next.color, t), atTiles};
    }
};

/// Across the band at a point, lengthened at a corner so that the band keeps its width.
Vec2 MitreAt(std::span<const Vec2> points, std::size_t i) {
    constexpr float kSharpestCorner = 0.5f;
    const std::size_t last = points.size() - 1;
    const bool isClosed = points.front() == points.back();
    const Vec2 in = base::Normalized(points[i] - points[i > 0 ? i - 1 : isClosed ? last - 1 : 0]);
    const Vec2 out = base::Normalized(points[i < last ? i + 1 : isClosed ? 1 : last] - points[i]);
    const Vec2 along = base::Normalized(in + out);
    return base::Perpendicular(along) / std::max({base::Dot(along, in), base::Dot(along, out), kSharpestCorner});
}

/// A sprite in an atlas cannot wrap, so the piece between two rungs is cut wherever the sprite ends.
void DrawPiece(DrawList& list, const Ribbon& ribbon, Rung from, const Rung& end) {
    const float inset = ribbon.sprite ? 1 / ribbon.sprite.Size().x : 0;  // Keeps the atlas's gutter out of the seams.
    // Each rung's colour is found once, for both of its corners and both pieces that meet there.
    Pixel fromColor = Tint(from.color, ribbon.additive);
    while (from.tiles < end.tiles) {
        const float tileStart = std::floor(from.tiles);
        const Rung to = from.Towards(end, std::min(tileStart + 1, end.tiles));
        const Pixel toColor = Tint(to.color, ribbon.additive);
        const auto corner = [&](const Rung& rung, float side, Pixel color) {
            const Vec2 uv =
                ribbon.sprite.Uv().At({base::Lerp(inset, 1 - inset, rung.tiles - tileStart), (side + 1) / 2});
            return Vertex{rung.centre + rung.halfWidth * side, uv, color};
        };
        list.AddQuad(ribbon.sprite.GetTexture(), {corner(from, -1, fromColor), corner(from, 1, fromColor),
                                                  corner(to, 1, toColor), corner(to, -1, toColor)});
        from = to;
        fromColor = toColor;
    }
}

}  // namespace

QS_COMPONENT_AS(LineRenderer, "Line");
QS_COMPONENT_AS(TrailRenderer, "Trail");

void Ribbon::Bind(Binder& binder) {
    sortingLayer = "Missile";
    Renderer::Bind(binder);
    binder.Field("sprite", sprite);
    binder.Field("color", color);
    binder.Field("width", width);
    binder.Field("widthAlong", widthAlong);
    binder.Field("colorAlong", colorAlong);
    binder.Field("tile", tile);
    binder.Field("scroll", scroll);
    binder.Field("core", core);
    binder.Field("additive", additive);
}

void Ribbon::Update() {
    if (scroll != 0) textureOffset = base::Repeat(textureOffset - scroll * Time::DeltaTime(), 1);
}

std::vector<Vec2>& Ribbon::ScratchPoints() {
    static std::vector<Vec2> points;
    points.clear();
    return points;
}

void Ribbon::DrawThrough(DrawList& list, std::span<const Vec2> points, base::Color tint) const {
    constexpr float kMostTiles = 512;
    float length = 0;
    for (std::size_t i = 1; i < points.size(); ++i) length += base::Distance(points[i - 1], points[i]);
    if (!(length > 0) || !std::isfinite(length)) return;
    const float tiles = tile > 0 ? std::min(length / tile, kMostTiles) : 1;

    // What both bands read at each point is found once: how far along the band it lies, the way across and the
    // width and colour there.
    struct Across {
        Vec2 mitre;
        float along;
        float width;
        base::Color shade;
    };
    static std::vector<Across> across;
    across.resize(points.size());
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) travelled += base::Distance(points[i - 1], points[i]);
        const float along = travelled / length;
        across[i] = {MitreAt(points, i), along, widthAlong.Evaluate(along), color * colorAlong.Evaluate(along)};
    }
    const float offset = base::Repeat(textureOffset, 1);

    const auto drawBand = [&](float bandWidth, bool isWhite) {
        Rung previous;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Across& at = across[i];
            const Rung rung{points[i], at.mitre * (bandWidth * at.width / 2),
                            tint * (isWhite ? base::Color::White().WithAlpha(at.shade.a) : at.shade),
                            offset + at.along * tiles};
            if (i > 0) DrawPiece(list, *this, previous, rung);
            previous = rung;
        }
    };
    drawBand(width, false);
    if (core > 0) drawBand(width * core, true);
}

void LineRenderer::Bind(Binder& binder) {
    Ribbon::Bind(binder);
    binder.Field("loop", loop);
    if (const auto numbers = binder.Attribute<std::vector<float>>("points")) {
        if (numbers->size() % 2 != 0) binder.GetElement().FailToParse("points", "list of x y pairs");
        for (std::size_t i = 0; i < numbers->size(); i += 2) points.emplace_back((*numbers)[i], (*numbers)[i + 1]);
        world = false;
    }
    binder.Field("world", world);
}

void LineRenderer::Draw(DrawList& list, base::Color tint) const {
    std::vector<Vec2>& path = ScratchPoints();
    for (const Vec2& point : points) path.push_back(world ? point : GetNode()->LocalToWorld(point));
    if (loop && !path.empty()) path.push_back(path.front());
    DrawThrough(list, path, tint);
}

void TrailRenderer::Bind(Binder& binder) {
    widthAlong = Curve::Linear(0, 1, 1, 0);
    Ribbon::Bind(binder);
    binder.Field("time", time);
    binder.Field("minDistance", minDistance);
    binder.Field("emitting", emitting);
    binder.Field("unscaled", unscaled);
}

void TrailRenderer::LateUpdate() {
    const float deltaTime = Time::DeltaTime(unscaled ? Clock::Unscaled : Clock::Scaled);
    for (Mark& mark : _marks) mark.age += deltaTime;
    std::erase_if(_marks, [this](const Mark& mark) { return mark.age >= time; });
    if (emitting && (_marks.empty() || base::Distance(_marks.back().position, Position()) >= minDistance)) {
        _marks.push_back({Position()});
    }
}

void TrailRenderer::Draw(DrawList& list, base::Color tint) const {
    std::vector<Vec2>& path = ScratchPoints();
    if (emitting) path.push_back(Position());
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) {
        if (path.empty() || path.back() != mark->position) path.push_back(mark->position);
    }
    DrawThrough(list, path, tint);
}

}  // namespace engine
