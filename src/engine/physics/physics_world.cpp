#include "engine/physics/physics_world.h"

namespace engine {

void PhysicsWorld::Add(Collider& collider) {
    if (_free.empty()) {
        _free.push_back(static_cast<int>(_bodies.size()));
        _bodies.emplace_back();
        _isStale.push_back(0);
    }
    collider._body = _free.back();
    _free.pop_back();
    _bodies[collider._body].collider = &collider;
    MarkStale(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    Body& body = _bodies[collider._body];
    DropProxy(body);
    body.collider = nullptr;
    _free.push_back(std::exchange(collider._body, Collider::kNoBody));
}

void PhysicsWorld::MarkStale(const Collider& collider) {
    const auto index = static_cast<size_t>(collider._body);
    if (_isStale[index]) return;
    _isStale[index] = 1;
    _stale.push_back(collider._body);
}

void PhysicsWorld::CatchUp() {
    for (const int index : _stale) {
        _isStale[static_cast<size_t>(index)] = 0;
        if (_bodies[index].collider) Refresh(index);
    }
    _stale.clear();
}

void PhysicsWorld::Refresh(int index) {
    // Several frames of an enemy's walk, and little next to what a query covers.
    constexpr float kSlack = 0.25f;

    Body& body = _bodies[index];
    body.shape = body.collider->WorldShape();
    const base::Rect bounds = body.shape.Bounds();
    if (!IsFinite(bounds)) return DropProxy(body);
    // Held bounds that have grown far too large for a body that shrank are given back too.
    const base::Rect loosest{bounds.min - 2 * kSlack, bounds.max + 2 * kSlack};
    const bool isHeld = body.proxy != b2_nullNode && body.held.Contains(bounds.min) && body.held.Contains(bounds.max) &&
                        loosest.Contains(body.held.min) && loosest.Contains(body.held.max);
    if (isHeld) return;

    body.held = {bounds.min - kSlack, bounds.max + kSlack};
    if (body.proxy == b2_nullNode) {
        const std::string& layer = body.collider->GetNode()->Layer();
        body.layer = LayerMask(layer.empty() ? std::string_view("Default") : layer);
        body.proxy = _tree.CreateProxy(ToAabb(body.held), reinterpret_cast<void*>(static_cast<std::uintptr_t>(index)));
    } else {
        _tree.MoveProxy(body.proxy, ToAabb(body.held), b2Vec2(0, 0));
    }
}

void PhysicsWorld::DropProxy(Body& body) {
    if (body.proxy != b2_nullNode) _tree.DestroyProxy(std::exchange(body.proxy, b2_nullNode));
}

}  // namespace engine
