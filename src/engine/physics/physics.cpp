/*
 * Answers overlaps and casts in two steps: the physics world offers the bodies whose loose bounds
 * meet the query's area, then each body's exact shape decides. The tree visits bodies in no set
 * order, so its results are sorted or compared with a tie-break before they are returned.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <tuple>

#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/element.h"

namespace engine {
namespace {

using base::Vec2;

/// Stands in for an endless cast.
constexpr float kFarthest = 1e5f;

/// Layers get their bits as their names turn up, for the life of the process.
uint32_t BitOf(std::string_view layer) {
    // A name's place in this list is its bit: the first gives 1, the third 4. The bits depend on
    // which names came first, so they mean nothing to another run.
    static std::vector<std::string> known;
    const auto index = static_cast<std::size_t>(std::find(known.begin(), known.end(), layer) - known.begin());
    // Only an unknown name can reach 32 here. It throws before the list grows, so the names
    // already known keep working.
    if (index == std::numeric_limits<uint32_t>::digits) throw std::length_error("There are too many layers");
    if (index == known.size()) known.emplace_back(layer);
    return 1u << index;
}

bool ComesFirst(const RayHit& a, const RayHit& b) {
    // At equal distances the collider decides, or the answer would change with the tree's layout.
    return std::tie(a.distance, a.collider) < std::tie(b.distance, b.collider);
}

template <class Take>
void Cast(Vec2 origin, float radius, Vec2 direction, float distance, const QueryFilter& filter, Take take) {
    direction = base::Normalized(direction);
    // An infinite distance times a zero component would be no number, and the area would then be
    // turned away as not finite.
    distance = base::Clamp(distance, 0.f, kFarthest);
    const Vec2 end = origin + direction * distance;
    // Covers the whole path: from (0, 0) to (10, 0) with radius 1 it spans (-1, -1) to (11, 1).
    const base::Rect swept{glm::min(origin, end) - radius, glm::max(origin, end) + radius};
    Engine::Service<PhysicsWorld>().ForEachNear(swept, filter, [&](const PhysicsWorld::Body& body) {
        if (const auto contact = body.shape.Cast(origin, radius, direction, distance))
            take(RayHit{*contact, body.collider});
    });
}

}  // namespace

LayerMask::LayerMask(std::string_view names) {
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find(' '));
        if (!name.empty()) _bits |= BitOf(name);
        // Drops the name and the space after it. The last name has no space: "Enemy Wall" loses 6
        // characters, then 4, not 5.
        names.remove_prefix(std::min(name.size() + 1, names.size()));
    }
}

bool ParseAttribute(std::string_view text, LayerMask& mask) {
    mask = LayerMask(text);
    return true;
}

int Physics::Overlap(const Shape& shape, const QueryFilter& filter, Colliders& found) {
    found.clear();
    PhysicsWorld& world = Engine::Service<PhysicsWorld>();
    const base::Rect area = shape.Bounds();
    const auto take = [&](const PhysicsWorld::Body& body) {
        if (body.shape.Overlaps(shape)) found.push_back(body.collider);
    };
    // An area that takes in much of the crowd is walked in order; for a small one the tree finds the few, which are
    // then sorted.
    if (world.CoversMuch(area)) {
        world.ForEachInOrder(area, filter, take);
    } else {
        world.ForEachNear(area, filter, take);
        std::sort(found.begin(), found.end());
    }
    return static_cast<int>(found.size());
}

RayHit Physics::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, const QueryFilter& filter) {
    RayHit nearest;
    Cast(origin, radius, direction, distance, filter, [&](const RayHit& hit) {
        // Until the first hit, `nearest` is false and its distance is not compared.
        if (!nearest || ComesFirst(hit, nearest)) nearest = hit;
    });
    return nearest;
}

int Physics::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, const QueryFilter& filter,
                           std::vector<RayHit>& hits) {
    hits.clear();
    Cast(origin, radius, direction, distance, filter, [&](const RayHit& hit) { hits.push_back(hit); });
    std::sort(hits.begin(), hits.end(), ComesFirst);
    return static_cast<int>(hits.size());
}

}  // namespace engine
