/*
 * Keeps each enabled collider in a body slot and an entry of the ordered columns, and in the tree
 * while its bounds are finite. Add and Remove change slots and entries at once, while shapes and
 * bounds wait for CatchUp, which the queries run before they read anything. A slot's number holds
 * for as long as the collider is enabled, but an entry's place shifts as others come and go, so it
 * is looked up by id.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

namespace engine {

void PhysicsWorld::Add(Collider& collider) {
    // A new slot goes through the free list too, so both cases take from its back. The flags and
    // hints must grow together with the bodies.
    if (_free.empty()) {
        _free.push_back(static_cast<int>(_bodies.size()));
        _bodies.emplace_back();
        _isStale.push_back(0);
        _placeHints.push_back(0);
    }
    collider._body = _free.back();
    _free.pop_back();
    _bodies[collider._body].collider = &collider;
    const int id = Ref<Collider>(&collider).Id();
    // Ids are kept ascending, so a collider that is enabled again returns to its place among the
    // others, not to the end.
    const size_t place = PlaceOfId(id);
    _inOrder.Insert(place, id, collider._body);
    _placeHints[static_cast<size_t>(collider._body)] = static_cast<int>(place);
    MarkStale(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    Body& body = _bodies[collider._body];
    // The proxy and the entry go before the collider is cleared, since finding the entry needs the
    // collider's id.
    DropProxy(body);
    _inOrder.Erase(PlaceOfBody(collider._body));
    body.collider = nullptr;
    _free.push_back(std::exchange(collider._body, Collider::kNoBody));
}

size_t PhysicsWorld::PlaceOfId(int colliderId) const {
    return static_cast<size_t>(std::lower_bound(_inOrder.id.begin(), _inOrder.id.end(), colliderId) -
                               _inOrder.id.begin());
}

size_t PhysicsWorld::PlaceOfBody(int index) {
    const int id = _bodies[static_cast<size_t>(index)].collider.Id();
    int& hint = _placeHints[static_cast<size_t>(index)];
    // The hint is checked against the id before use. With ids 3, 5, 9 the hint for 9 is 2; once 3
    // is gone that is out of range, and the search gives 1.
    if (static_cast<size_t>(hint) >= _inOrder.id.size() || _inOrder.id[static_cast<size_t>(hint)] != id)
        hint = static_cast<int>(PlaceOfId(id));
    return static_cast<size_t>(hint);
}

void PhysicsWorld::Ordered::Insert(size_t place, int colliderId, int bodyIndex) {
    const auto at = [place](auto& column) { return column.begin() + static_cast<std::ptrdiff_t>(place); };
    for (std::vector<float>* column : {&minX, &minY, &maxX, &maxY}) column->insert(at(*column), 0.f);
    // An empty mask meets no query, so the zero bounds beside it are not matched before Refresh
    // fills in both.
    layer.insert(at(layer), LayerMask());
    id.insert(at(id), colliderId);
    body.insert(at(body), bodyIndex);
}

void PhysicsWorld::Ordered::Erase(size_t place) {
    const auto at = [place](auto& column) { return column.begin() + static_cast<std::ptrdiff_t>(place); };
    for (std::vector<float>* column : {&minX, &minY, &maxX, &maxY}) column->erase(at(*column));
    layer.erase(at(layer));
    id.erase(at(id));
    body.erase(at(body));
}

void PhysicsWorld::MarkPasses(const base::Rect& area, LayerMask layers) {
    const size_t count = _inOrder.id.size();
    // Rounded up because the walk reads eight bytes at once: 13 entries get 16 marks.
    _passes.assign((count + 7) / 8 * 8, 0);
    // Plain columns and a test without branches, which the compiler does several entries at a time.
    const float* __restrict minX = _inOrder.minX.data();
    const float* __restrict minY = _inOrder.minY.data();
    const float* __restrict maxX = _inOrder.maxX.data();
    const float* __restrict maxY = _inOrder.maxY.data();
    const LayerMask* __restrict layer = _inOrder.layer.data();
    uint8_t* __restrict passes = _passes.data();
    const base::Vec2 low = area.min;
    const base::Vec2 high = area.max;
    for (size_t i = 0; i < count; ++i) {
        passes[i] = static_cast<uint8_t>(layer[i].Intersects(layers) & (minX[i] <= high.x) & (low.x <= maxX[i]) &
                                         (minY[i] <= high.y) & (low.y <= maxY[i]));
    }
}

void PhysicsWorld::MarkStale(const Collider& collider) {
    const auto index = static_cast<size_t>(collider._body);
    // A slot that was freed and taken again while still queued keeps its flag, so it is not queued
    // twice.
    if (_isStale[index]) return;
    _isStale[index] = 1;
    _stale.push_back(collider._body);
}

void PhysicsWorld::CatchUp() {
    for (const int index : _stale) {
        _isStale[static_cast<size_t>(index)] = 0;
        // The collider may have been removed after it was marked.
        if (_bodies[index].collider) Refresh(index);
    }
    _stale.clear();
}

void PhysicsWorld::Refresh(int index) {
    // Several frames of an enemy's walk, and little next to what a query covers.
    constexpr float kSlack = 0.25f;

    Body& body = _bodies[index];
    // Renewed even when the held bounds still fit, since queries test this exact shape.
    body.shape = body.collider->WorldShape();
    const base::Rect bounds = body.shape.Bounds();
    // The body keeps its slot and entry, and gets a new proxy once its bounds are finite again.
    if (!IsFinite(bounds)) return DropProxy(body);
    // Held bounds that have grown far too large for a body that shrank are given back too.
    const base::Rect loosest{bounds.min - 2 * kSlack, bounds.max + 2 * kSlack};
    // On one axis, bounds 0 to 1 are held as -0.25 to 1.25. A move by 0.2 stays inside, one by 0.3
    // does not. Shrunk to 0.4 to 0.6, the loosest allowed is -0.1 to 1.1, so the old bounds are
    // replaced.
    const bool isHeld = body.proxy != b2_nullNode && body.held.Contains(bounds.min) && body.held.Contains(bounds.max) &&
                        loosest.Contains(body.held.min) && loosest.Contains(body.held.max);
    if (isHeld) return;

    body.held = {bounds.min - kSlack, bounds.max + kSlack};
    if (body.proxy == b2_nullNode) {
        // The layer is read as the body enters the tree; later moves keep it.
        const std::string& layer = body.collider->GetNode()->Layer();
        body.layer = LayerMask(layer.empty() ? std::string_view("Default") : layer);
        body.proxy = _tree.CreateProxy(ToAabb(body.held), reinterpret_cast<void*>(static_cast<std::uintptr_t>(index)));
    } else {
        _tree.MoveProxy(body.proxy, ToAabb(body.held), b2Vec2(0, 0));
    }
    _extent = {glm::min(_extent.min, body.held.min), glm::max(_extent.max, body.held.max)};
    const size_t place = PlaceOfBody(index);
    _inOrder.minX[place] = body.held.min.x;
    _inOrder.minY[place] = body.held.min.y;
    _inOrder.maxX[place] = body.held.max.x;
    _inOrder.maxY[place] = body.held.max.y;
    _inOrder.layer[place] = body.layer;
}

void PhysicsWorld::DropProxy(Body& body) {
    if (body.proxy == b2_nullNode) return;
    _tree.DestroyProxy(std::exchange(body.proxy, b2_nullNode));
    // Emptying the layer is enough to hide the entry, whatever its bounds. The index comes from
    // the address, so `body` must be an element of `_bodies`.
    _inOrder.layer[PlaceOfBody(static_cast<int>(&body - _bodies.data()))] = LayerMask();
}

}  // namespace engine
