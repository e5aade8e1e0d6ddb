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
    /// `Towards(next, next.tiles)` where `next` lies further along, which is most pieces: the way there is all of it,
    /// as the difference of the tiles over itself is exactly one.
    Rung AllTheWayTo(const Rung& next) const {
        return {base::LerpUnclamped(centre, next.centre, 1.f), base::LerpUnclamped(halfWidth, next.halfWidth, 1.f),
                base::LerpUnclamped(color, next.color, 1.f), next.tiles};
    }
};

/// What the pieces of a band read of its sprite, found once for the band: its texture, and its texture coordinates
/// across (the same at every point) and along (found at each end of a piece).
struct Picture {
    const Texture* texture;
    float left;
    float width;
    /// From the atlas's gutter to the other, which is kept out of the seams.
    float inset;
    float insetSpan;
    float bottom;
    float top;
    bool additive;

    explicit Picture(const Ribbon& ribbon)
        : texture(ribbon.sprite.GetTexture()),
          left(ribbon.sprite.Uv().topLeft.x),
          width(ribbon.sprite.Uv().bottomRight.x - ribbon.sprite.Uv().topLeft.x),
          inset(ribbon.sprite ? 1 / ribbon.sprite.Size().x : 0),
          insetSpan(1 - inset - inset),
          bottom(ribbon.sprite.Uv().At({0, 0}).y),
          top(ribbon.sprite.Uv().At({0, 1}).y),
          additive(ribbon.additive) {}

    /// Across the tile that begins at `tileStart`.
    float U(float tiles, float tileStart) const {
        return left + width * (inset + insetSpan * base::Clamp01(tiles - tileStart));
    }
    /// The rows of the sprite from `from` to `to`, as fractions of its height from the bottom.
    Picture Rows(float from, float to) const {
        Picture rows = *this;
        rows.bottom = base::LerpUnclamped(bottom, top, from);
        rows.top = base::LerpUnclamped(bottom, top, to);
        return rows;
    }
};

/// A sprite in an atlas cannot wrap, so the piece between two rungs is cut wherever the sprite ends. `fromColor` is the
/// tint of `from`'s colour, which each rung's colour is turned into once, for both of its corners and both pieces that
/// meet there.
void DrawPiece(DrawList& list, const Picture& picture, Rung from, Pixel fromColor, const Rung& end) {
    while (from.tiles < end.tiles) {
        const float tileStart = std::floor(from.tiles);
        const Rung to = tileStart + 1 < end.tiles ? from.Towards(end, tileStart + 1) : from.AllTheWayTo(end);
        const Pixel toColor = Tint(to.color, picture.additive);
        const float fromU = picture.U(from.tiles, tileStart), toU = picture.U(to.tiles, tileStart);
        list.AddQuad(picture.texture, {Vertex{from.centre + from.halfWidth * -1.f, {fromU, picture.bottom}, fromColor},
                                       Vertex{from.centre + from.halfWidth, {fromU, picture.top}, fromColor},
                                       Vertex{to.centre + to.halfWidth, {toU, picture.top}, toColor},
                                       Vertex{to.centre + to.halfWidth * -1.f, {toU, picture.bottom}, toColor}});
        from = to;
        fromColor = toColor;
    }
}

/// A direction, or zero where the length is too short to have one, as `base::Normalized` gives it.
Vec2 Direction(Vec2 vector, float length) {
    return length > 1e-5f ? vector / length : Vec2{};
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
    if (scroll != 0) textureOffset.x = base::Repeat(textureOffset.x - scroll * Time::DeltaTime(), 1);
}

std::vector<Vec2>& Ribbon::ScratchPoints() {
    static std::vector<Vec2> points;
    points.clear();
    return points;
}

void Ribbon::DrawThrough(DrawList& list, std::span<const Vec2> points, base::Color tint) const {
    constexpr float kMostTiles = 512;
    constexpr float kSharpestCorner = 0.5f;
    if (points.size() < 2) return;
    // Each piece is measured once: its length, for the band's and for how far along it each point lies, and its
    // direction, which both the points at its ends turn from.
    struct Piece {
        float length;
        Vec2 direction;
    };
    static std::vector<Piece> pieces;
    pieces.resize(points.size() - 1);
    float length = 0;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vec2 along = points[i + 1] - points[i];
        const float pieceLength = base::Length(along);
        pieces[i] = {pieceLength, Direction(along, pieceLength)};
        length += pieceLength;
    }
    if (!(length > 0) || !std::isfinite(length)) return;
    const float tiles = tile > 0 ? std::min(length / tile, kMostTiles) : 1;

    // What both bands read at each point is found once: how far along the band it lies, the way across, lengthened at
    // a corner so that the band keeps its width, and the width and colour there.
    struct Across {
        Vec2 mitre;
        float along;
        float width;
        base::Color shade;
    };
    static std::vector<Across> across;
    across.resize(points.size());
    const std::size_t last = points.size() - 1;
    const bool isClosed = points.front() == points.back();
    float travelled = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (i > 0) travelled += pieces[i - 1].length;
        const Vec2 in = i > 0      ? pieces[i - 1].direction
                        : isClosed ? base::Normalized(points[0] - points[last - 1])
                                   : Vec2{};
        const Vec2 out = i < last   ? pieces[i].direction
                         : isClosed ? base::Normalized(points[1] - points[last])
                                    : Vec2{};
        const Vec2 way = base::Normalized(in + out);
        const Vec2 mitre =
            base::Perpendicular(way) / std::max({base::Dot(way, in), base::Dot(way, out), kSharpestCorner});
        const float along = travelled / length;
        across[i] = {mitre, along, widthAlong.Evaluate(along), color * colorAlong.Evaluate(along)};
    }
    const float offset = base::Repeat(textureOffset.x, 1);
    const float offsetAcross = sprite ? base::Repeat(textureOffset.y, 1) : 0;
    const Picture picture(*this);

    // A strip runs along the band from `from` to `to` of its width, from its lower edge.
    const auto drawStrip = [&](float bandWidth, bool isWhite, const Picture& rows, float from, float to) {
        const float shift = from + to - 1, span = to - from;
        Rung previous;
        Pixel previousColor{};
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Across& at = across[i];
            const Vec2 halfWidth = at.mitre * (bandWidth * at.width / 2);
            const Rung rung{points[i] + halfWidth * shift, halfWidth * span,
                            tint * (isWhite ? base::Color::White().WithAlpha(at.shade.a) : at.shade),
                            offset + at.along * tiles};
            if (i > 0) DrawPiece(list, rows, previous, previousColor, rung);
            previous = rung;
            if (i < last) previousColor = Tint(rung.color, additive);
        }
    };
    // Moved across, the sprite's top row meets its bottom row along the band, where it is cut in two strips.
    const auto drawBand = [&](float bandWidth, bool isWhite) {
        if (offsetAcross == 0) return drawStrip(bandWidth, isWhite, picture, 0, 1);
        drawStrip(bandWidth, isWhite, picture.Rows(offsetAcross, 1), 0, 1 - offsetAcross);
        drawStrip(bandWidth, isWhite, picture.Rows(0, offsetAcross), 1 - offsetAcross, 1);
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
