#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

/// A shape that queries can find, on its node's layer, while it is active and enabled. It follows the node's position,
/// rotation and scale. Nothing is ever pushed by it.
class Collider : public Component {
public:
    void Bind(Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    /// From the node's origin, in the node's space.
    base::Vec2 Offset() const { return _offset; }
    void SetOffset(base::Vec2 offset);
    bool HasTag(std::string_view tag) const { return GetNode()->Tag() == tag; }

    virtual Shape WorldShape() const = 0;
    base::Rect Bounds() const { return WorldShape().Bounds(); }
    bool Contains(base::Vec2 point) const { return WorldShape().Contains(point); }
    /// A point inside is its own closest point.
    base::Vec2 ClosestPoint(base::Vec2 point) const { return WorldShape().ClosestPoint(point); }

    /// A component on the collider's node may name itself as what the collider stands for, as a T, so that queries
    /// which find the collider read it here instead of searching the node's components. It is the owner's to say so
    /// only where that search would find it too. Asked as any other class, or once the owner has ended, it is none.
    template <class T>
        requires std::derived_from<T, Component>
    void SetOwner(Ref<T> owner) {
        _owner = owner;
        _ownerClass = &kClassKey<T>;
    }
    template <class T>
        requires std::derived_from<T, Component>
    Ref<T> Owner() const {
        if (_ownerClass != &kClassKey<T>) return {};
        return static_cast<T*>(_owner.Get());
    }

private:
    friend class PhysicsWorld;
    static constexpr int kNoBody = -1;
    template <class T>
    static constexpr char kClassKey = 0;

    base::Vec2 _offset;
    int _body = kNoBody;
    Ref<Component> _owner;
    const char* _ownerClass = nullptr;
};

/// Stays a circle: the larger of the node's two scales counts.
class CircleCollider final : public Collider {
public:
    void Bind(Binder& binder) override;
    Shape WorldShape() const override;

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    float _radius = 0.5f;
};

class BoxCollider final : public Collider {
public:
    void Bind(Binder& binder) override;
    Shape WorldShape() const override;

    base::Vec2 Size() const { return _size; }
    void SetSize(base::Vec2 size);

private:
    base::Vec2 _size{1, 1};
};

}  // namespace engine
