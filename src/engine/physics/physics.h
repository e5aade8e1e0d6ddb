#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/physics/collider.h"

namespace engine {

/// A set of layers, made from their names: `LayerMask("Enemy Wall")`. The default one is empty. A node that names no
/// layer is on "Default".
class LayerMask {
public:
    LayerMask() = default;
    explicit LayerMask(std::string_view names);
    static LayerMask All() { return FromBits(~0u); }

    bool Intersects(LayerMask other) const { return (_bits & other._bits) != 0; }
    explicit operator bool() const { return _bits != 0; }
    LayerMask operator|(LayerMask other) const { return FromBits(_bits | other._bits); }
    bool operator==(const LayerMask&) const = default;

private:
    static LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask._bits = bits;
        return mask;
    }

    uint32_t _bits = 0;
};

bool ParseAttribute(std::string_view text, LayerMask& mask);

/// Which colliders a query may find. A bare LayerMask converts to it.
struct QueryFilter {
    QueryFilter(LayerMask layers, std::string_view tag = {}) : layers(layers), tag(tag) {}

    LayerMask layers;
    std::string_view tag;  ///< Empty: any.
};

/// Reads as false when nothing was hit.
struct RayHit : Contact {
    Ref<Collider> collider;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

/// Questions about where the colliders are, as of this very moment. Those that take a list empty it first, return its
/// new size, and allocate nothing once it is large enough. Overlaps come in the order the colliders were made, casts
/// nearest first.
class Physics {
public:
    using Colliders = std::vector<Ref<Collider>>;

    static int Overlap(const Shape& shape, const QueryFilter& filter, Colliders& found);
    static int OverlapCircle(base::Vec2 centre, float radius, const QueryFilter& filter, Colliders& found) {
        return Overlap(Shape::Circle(centre, radius), filter, found);
    }
    static int OverlapBox(base::Vec2 centre, base::Vec2 size, float degrees, const QueryFilter& filter,
                          Colliders& found) {
        return Overlap(Shape::Box(centre, size, degrees), filter, found);
    }
    static int OverlapPoint(base::Vec2 point, const QueryFilter& filter, Colliders& found) {
        return OverlapCircle(point, 0, filter, found);
    }

    // The direction may have any length, and the distance may be base::kInfinity. What starts inside a collider hits it
    // at distance 0; what starts on its surface and leaves misses it.
    static RayHit CircleCast(base::Vec2 origin, float radius, base::Vec2 direction, float distance,
                             const QueryFilter& filter);
    static int CircleCastAll(base::Vec2 origin, float radius, base::Vec2 direction, float distance,
                             const QueryFilter& filter, std::vector<RayHit>& hits);
    static RayHit Raycast(base::Vec2 origin, base::Vec2 direction, float distance, const QueryFilter& filter) {
        return CircleCast(origin, 0, direction, distance, filter);
    }
    static int RaycastAll(base::Vec2 origin, base::Vec2 direction, float distance, const QueryFilter& filter,
                          std::vector<RayHit>& hits) {
        return CircleCastAll(origin, 0, direction, distance, filter, hits);
    }
};

}  // namespace engine
