#include "engine/physics/physics_world.h"

namespace engine {

void PhysicsWorld::Add(Collider& collider) {
    if (_free.empty()) {
        _free.push_back(static_cast<int>(_bodies.size()));
        _bodies.emplace_back();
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
    if (!std::exchange(_bodies[collider._body].isStale, true)) _stale.push_back(collider._body);
}

void PhysicsWorld::CatchUp() {
    for (const int index : _stale) {
        _bodies[index].isStale = false;
        if (_bodies[index].collider) Refresh(index);
    }
    _stale.clear();
}

void PhysicsWorld::Refresh(int index) {
    // A longer step is a jump, and says nothing of where the collider goes next.
    constexpr float kLongestStep = 0.5f;

    Body& body = _bodies[index];
    const base::Vec2 before = body.shape.centre;
    body.shape = body.collider->WorldShape();
    const base::Rect bounds = body.shape.Bounds();
    if (!IsFinite(bounds)) {
        DropProxy(body);
    } else if (body.proxy == b2_nullNode) {
        const std::string& layer = body.collider->GetNode()->Layer();
        body.layer = LayerMask(layer.empty() ? std::string_view("Default") : layer);
        body.proxy = _tree.CreateProxy(ToAabb(bounds), reinterpret_cast<void*>(static_cast<std::uintptr_t>(index)));
    } else {
        const base::Vec2 step = body.shape.centre - before;
        const bool isJump = base::SqrLength(step) > kLongestStep * kLongestStep;
        _tree.MoveProxy(body.proxy, ToAabb(bounds), isJump ? b2Vec2(0, 0) : b2Vec2(step.x, step.y));
    }
}

void PhysicsWorld::DropProxy(Body& body) {
    if (body.proxy != b2_nullNode) _tree.DestroyProxy(std::exchange(body.proxy, b2_nullNode));
}

}  // namespace engine
