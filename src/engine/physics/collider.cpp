/*
 * Keeps colliders registered with the physics world while they are enabled, and turns the node's
 * transform into a world shape when asked. The setters share OnMoved with the node's own moves: it
 * only marks the body, and the world reads the new shape when it next catches up.
 */
#include "engine/physics/collider.h"

#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/binder.h"

namespace engine {

QS_COMPONENT(CircleCollider);
QS_COMPONENT(BoxCollider);

void Collider::Bind(Binder& binder) {
    binder.Field("offset", _offset);
}

void Collider::OnEnable() {
    Engine::Service<PhysicsWorld>().Add(*this);
}

void Collider::OnDisable() {
    Engine::Service<PhysicsWorld>().Remove(*this);
}

void Collider::OnMoved() {
    // Without a body there is nothing to mark; enabling the collider marks it anyway.
    if (_body != kNoBody) Engine::Service<PhysicsWorld>().MarkStale(*this);
}

void Collider::SetOffset(base::Vec2 offset) {
    _offset = offset;
    OnMoved();
}

void CircleCollider::Bind(Binder& binder) {
    Collider::Bind(binder);
    binder.Field("radius", _radius);
}

Shape CircleCollider::WorldShape() const {
    const base::Affine& world = GetNode()->World();
    const float scale = std::sqrt(std::max(base::SqrLength(world.xAxis), base::SqrLength(world.yAxis)));
    return Shape::Circle(world.Point(Offset()), _radius * scale);
}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    OnMoved();
}

void BoxCollider::Bind(Binder& binder) {
    Collider::Bind(binder);
    binder.Field("size", _size);
}

Shape BoxCollider::WorldShape() const {
    const base::Affine& world = GetNode()->World();
    // Lengths lose their sign, so a mirrored node keeps a positive size. The angle comes from the
    // x axis alone.
    const base::Vec2 scale(base::Length(world.xAxis), base::Length(world.yAxis));
    return Shape::Box(world.Point(Offset()), _size * scale, base::AngleOf(world.xAxis));
}

void BoxCollider::SetSize(base::Vec2 size) {
    _size = size;
    OnMoved();
}

}  // namespace engine
