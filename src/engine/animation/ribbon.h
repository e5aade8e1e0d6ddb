#pragma once

#include <span>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/assets/sprite.h"
#include "engine/render/renderer.h"

namespace engine {

/// A band of light along a row of points: what lines and trails are drawn as. The template's attributes are named as
/// the fields are. Widths are in world units, whatever the node's scale.
class Ribbon : public Renderer {
public:
    void Bind(Binder& binder) override;
    void Update() override;

    /// Laid along the band from left to right. None draws plain colour.
    Sprite sprite;
    base::Color color;
    float width = 0.1f;
    /// From the first point, at 0, to the last, at 1. They are read at the points only.
    Curve widthAlong = Curve::Constant(1);
    Gradient colorAlong;
    /// The length after which the sprite repeats. 0 stretches it over the whole band.
    float tile = 0;
    /// How far the picture is moved: along the band in sprite lengths, and across it in sprite heights, which wrap
    /// round from one edge to the other. `scroll` moves it along, towards the last point, by that many a second.
    base::Vec2 textureOffset;
    float scroll = 0;
    /// The width of a white band on top, as a fraction.
    float core = 0;
    bool additive = true;

protected:
    /// The points are in world space. A closed band repeats its first point at the end.
    void DrawThrough(DrawList& list, std::span<const base::Vec2> points, base::Color tint) const;
    /// An emptied list to gather those points in.
    static std::vector<base::Vec2>& ScratchPoints();
};

/// A beam, a tether or an outline through points that code sets. In templates it is `<Line>`.
class LineRenderer final : public Ribbon {
public:
    void Bind(Binder& binder) override;
    void Draw(DrawList& list, base::Color tint) const override;

    std::vector<base::Vec2> points;
    /// False: the points are in the node's space.
    bool world = true;
    bool loop = false;
};

/// The fading path of its node, head first. In templates it is `<Trail>`.
class TrailRenderer final : public Ribbon {
public:
    void Bind(Binder& binder) override;
    void LateUpdate() override;
    void OnDisable() override { Clear(); }
    void Draw(DrawList& list, base::Color tint) const override;

    /// Call it after a jump, or the trail joins the two places.
    void Clear() { _marks.clear(); }
    int PointCount() const { return static_cast<int>(_marks.size()); }

    /// How long a point of the path lasts.
    float time = 0.25f;
    float minDistance = 0.08f;
    bool emitting = true;
    bool unscaled = false;

private:
    struct Mark {
        base::Vec2 position;
        float age = 0;
    };

    std::vector<Mark> _marks;  ///< Oldest first.
};

}  // namespace engine
