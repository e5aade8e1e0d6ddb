/*
 * Builds meshes in local coordinates and sends each vertex through the caller's transform into the
 * draw list. The clock sweep is a fan of triangles around the centre. The holed rectangle is two
 * closed strips around the hole that run past the area, so a clip from the bounds calculation cuts
 * them off.
 */
#include "engine/ui/shapes.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

using base::Vec2;

constexpr int kOctants = 8;
constexpr int kStepsPerCorner = 12;
constexpr float kHoleSoftness = 8;
constexpr std::array<Vec2, 4> kCorners{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};

}  // namespace

void AddSweep(DrawList& list, const Texture* texture, const base::Affine& transform, const base::Rect& area,
              const UvRect& uv, float turns, Pixel color) {
    const auto at = [&](Vec2 fraction) {
        return Vertex{transform.Point(area.min + area.Size() * fraction), uv.At(fraction), color};
    };
    const auto onRim = [&](float turn) {
        const Vec2 hand = base::Rotate(base::kUp, -360 * turn * base::Sign(turns));
        // Dividing by the larger component pushes the hand from the circle out to the square's
        // rim: at an eighth of a turn, (0.71, 0.71) becomes (1, 1), a corner.
        return at(0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    const float sweep = base::Clamp01(std::abs(turns));
    // Corners lie on slice borders, so none is cut off. A sweep of 0.3 gives 2.4 and so three
    // slices, the last from 0.25 to 0.3; zero gives none.
    for (int octant = 0; octant < sweep * kOctants; ++octant) {
        const float from = static_cast<float>(octant) / kOctants;
        const std::array slice{at({0.5f, 0.5f}), onRim(from), onRim(std::min(sweep, from + 1.f / kOctants))};
        list.AddTriangles(texture, slice, std::array{0, 1, 2});
    }
}

void AddRectWithHole(DrawList& list, const base::Affine& transform, const base::Rect& area, const base::Rect& hole,
                     float cornerRadius, Pixel color) {
    const Vec2 half = hole.Size() / 2.f;
    const float radius = std::min({cornerRadius, half.x, half.y});
    // Far enough for the outer ring to enclose the area wherever the hole is.
    const float reach = base::Length(area.Size()) + base::Distance(area.Center(), hole.Center());

    std::vector<Vertex> softRing;
    std::vector<Vertex> solidRing;
    // Thirteen points a corner make 52, and one more repeats the first to close the rings.
    // Neighbouring corners share an angle, so the stretch between them is a straight side.
    for (int point = 0; point <= 4 * (kStepsPerCorner + 1); ++point) {
        const int corner = point / (kStepsPerCorner + 1) % 4;
        const int step = point % (kStepsPerCorner + 1);
        const Vec2 centre = hole.Center() + kCorners[corner] * (half - radius);
        const Vec2 outwards = base::DirectionOf(90.f * (corner + static_cast<float>(step) / kStepsPerCorner));
        const auto at = [&](float distance, Pixel shade) {
            return Vertex{transform.Point(centre + outwards * distance), {}, shade};
        };
        softRing.insert(softRing.end(), {at(radius, {}), at(radius + kHoleSoftness, color)});
        solidRing.insert(solidRing.end(), {at(radius + kHoleSoftness, color), at(radius + reach, color)});
    }
    list.PushClip(BoundsOf(transform, area));
    list.AddStrip(nullptr, softRing);
    list.AddStrip(nullptr, solidRing);
    list.PopClip();
}

base::Rect BoundsOf(const base::Affine& transform, const base::Rect& area) {
    // A quarter turn makes 100 by 40 into 40 by 100.
    const Vec2 size = glm::abs(transform.xAxis) * area.Width() + glm::abs(transform.yAxis) * area.Height();
    return base::Rect::Around(transform.Point(area.Center()), size);
}

}  // namespace engine
