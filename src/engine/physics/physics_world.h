#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/physics/physics.h"

namespace engine {

/// The enabled colliders in a bounding-box tree. A move only marks a collider, and the next query catches up with those
/// that are marked. The tree holds each body's bounds with some slack around them, and hears of a move only once the
/// body leaves them, so a body that creeps along costs the tree little. The same held bounds are also kept in a dense
/// list in the colliders' order of creation, for an area query that finds many bodies at once: a walk over the list
/// reads one small entry a body and finds them already in order, where the tree's walk would visit about as many nodes
/// and leave them to be sorted. Game code asks through Physics.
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

    /// Whether the area takes in enough of where the bodies are that a walk over all of them, in order, costs less
    /// than the tree's walk and a sort of what it finds.
    bool CoversMuch(const base::Rect& area) const {
        // Measured in battles: a tower's range or a blast takes in a hundredth of the field or more, and finds a
        // tenth of the crowd or more, since the crowd is thickest where towers aim; the walk then costs a third of
        // what the tree's walk among the crowd's overlapping bounds and the sort cost. The tree is quicker for a point
        // or a shot's own small circle, which finds a few.
        constexpr float kLeastShare = 1.f / 512;
        const base::Vec2 low = glm::max(area.min, _extent.min);
        const base::Vec2 high = glm::min(area.max, _extent.max);
        const base::Vec2 covered = high - low;
        const base::Vec2 extent = _extent.max - _extent.min;
        return low.x <= high.x && low.y <= high.y && covered.x * covered.y >= kLeastShare * extent.x * extent.y;
    }

    /// Visits the bodies that pass the filter and whose held bounds touch the area, in their colliders' order of
    /// creation. Some may be a little farther off: the caller tests each body's shape. It reads every body, for an
    /// area that CoversMuch.
    template <class Visit>
    void ForEachInOrder(const base::Rect& area, const QueryFilter& filter, Visit visit) {
        if (!_stale.empty()) CatchUp();
        if (!IsFinite(area)) return;
        MarkPasses(area, filter.layers);
        // Eight marks at a time: most of a crowd is outside a query, and those that pass are taken one by one.
        for (size_t first = 0; first < _passes.size(); first += 8) {
            uint64_t marks = 0;
            std::memcpy(&marks, _passes.data() + first, sizeof(marks));
            for (; marks != 0; marks &= marks - 1) {
                const size_t place = first + static_cast<size_t>(std::countr_zero(marks) / 8);
                const Body& body = _bodies[_inOrder.body[place]];
                if (filter.tag.empty() || body.collider->HasTag(filter.tag)) visit(body);
            }
        }
    }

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

    /// The bodies of enabled colliders, by their colliders' order of creation, a column for each field, so that the
    /// first test of the ordered walk reads only what it compares. The layer is none while the tree does not hold the
    /// body; the bounds are those that the tree holds.
    struct Ordered {
        std::vector<float> minX, minY, maxX, maxY;
        std::vector<LayerMask> layer;
        std::vector<int> id;
        std::vector<int> body;

        void Insert(size_t place, int colliderId, int bodyIndex);
        void Erase(size_t place);
    };

    void CatchUp();
    void Refresh(int index);
    void DropProxy(Body& body);
    /// Where the entry of the collider with this id is in `_inOrder`, or would go.
    size_t PlaceOfId(int colliderId) const;
    /// Where the entry of this body is, found at once where no entry before it has come or gone since it was last
    /// asked.
    size_t PlaceOfBody(int index);
    /// Marks each ordered entry whose layer is asked for and whose bounds touch the area, for the walk above.
    void MarkPasses(const base::Rect& area, LayerMask layers);

    Ordered _inOrder;
    /// One for each ordered entry that passed the first test, and zero after the last entry up to a multiple of eight.
    std::vector<uint8_t> _passes;
    /// Takes in all the bounds that the tree has held, so that it only grows: a crowd keeps to its field.
    base::Rect _extent{base::Vec2(base::kInfinity), base::Vec2(-base::kInfinity)};

    b2DynamicTree _tree;
    std::vector<Body> _bodies;
    /// Beside the bodies, one to a body: whether it is in `_stale`. Every collider that moves asks, often twice in a
    /// frame, and a few hundred of these fit in the lines that as many bodies would fill.
    std::vector<uint8_t> _isStale;
    /// For each body, where its entry in `_inOrder` was when last asked.
    std::vector<int> _placeHints;
    std::vector<int> _free;
    std::vector<int> _stale;
};

}  // namespace engine
