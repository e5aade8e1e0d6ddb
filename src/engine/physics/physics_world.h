#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <vector>

#include "engine/physics/physics.h"

namespace engine {

/// The enabled colliders in a bounding-box tree. A move only marks a collider, and the next query catches up with those
/// that are marked. The tree holds each body's bounds with some slack around them, and hears of a move only once the
/// body leaves them, so a body that creeps along costs the tree little. Game code asks through Physics.
class PhysicsWorld {
public:
    /// What a query reads of a body comes first.
    struct Body {
        /// Always where the collider is now: what queries test.
        Shape shape;
        LayerMask layer;
        int proxy = b2_nullNode;
        Ref<Collider> collider;
        /// What the tree holds: the shape's bounds as they were last given to it, with the slack.
        base::Rect held;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(const Collider& collider);

    /// Visits the bodies that pass the filter and may touch the area, in no particular order. Some may be a little
    /// farther off: the caller tests each body's shape.
    template <class Visit>
    void ForEachNear(const base::Rect& area, const QueryFilter& filter, Visit visit) {
        if (!_stale.empty()) CatchUp();
        if (!IsFinite(area)) return;
        const auto visitProxy = [&](int proxy) {
            const Body& body = _bodies[reinterpret_cast<std::uintptr_t>(_tree.GetUserData(proxy))];
            if (body.layer.Intersects(filter.layers) && (filter.tag.empty() || body.collider->HasTag(filter.tag)))
                visit(body);
        };
        TreeVisitor<decltype(visitProxy)> visitor{visitProxy};
        _tree.Query(&visitor, ToAabb(area));
    }

private:
    template <class Visit>
    struct TreeVisitor {
        bool QueryCallback(int proxy) {
            visit(proxy);
            return true;
        }

        Visit& visit;
    };

    static b2AABB ToAabb(const base::Rect& area) { return {{area.min.x, area.min.y}, {area.max.x, area.max.y}}; }
    static bool IsFinite(const base::Rect& area) { return std::isfinite(area.Width() + area.Height()); }

    void CatchUp();
    void Refresh(int index);
    void DropProxy(Body& body);

    b2DynamicTree _tree;
    std::vector<Body> _bodies;
    /// Beside the bodies, one to a body: whether it is in `_stale`. Every collider that moves asks, often twice in a
    /// frame, and a few hundred of these fit in the lines that as many bodies would fill.
    std::vector<uint8_t> _isStale;
    std::vector<int> _free;
    std::vector<int> _stale;
};

}  // namespace engine
