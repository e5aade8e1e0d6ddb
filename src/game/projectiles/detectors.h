// The shapes with which area effects find what they touch. A detector follows its node's place and rotation, but its
// size is in world units whatever the node's scale. It does not ask whether what it finds is alive.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/physics.h"
#include "game/prelude.h"

namespace game {

class IDetector : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// Empties the list and fills it with each T that the shape, grown by `scale`, touches. T is IDamageable or Enemy.
    template <class T>
    void Detect(std::vector<Ref<T>>& buffer, float scale = 1.f, bool ignoreStealthFilter = false);

    template <class T>
    std::vector<Ref<T>> Detect(float scale = 1.f, bool ignoreStealthFilter = false) {
        std::vector<Ref<T>> found;
        Detect(found, scale, ignoreStealthFilter);
        return found;
    }

    /// A circle's or cone's radius, a box's length.
    virtual float GetPrimaryRange() const = 0;
    virtual void SetPrimaryRange(float range) = 0;
    void SetEnemyLayer(engine::LayerMask layer) { enemyLayer = layer; }

    engine::LayerMask enemyLayer{"Enemy"};

private:
    virtual void FindColliders(engine::Physics::Colliders& found, float scale) const = 0;
};

class CircleDetector final : public IDetector {
public:
    void Bind(engine::Binder& binder) override;
    float GetPrimaryRange() const override { return radius; }
    void SetPrimaryRange(float range) override { radius = range; }

    float radius = 5.f;

private:
    void FindColliders(engine::Physics::Colliders& found, float scale) const override;
};

/// Opens along its node's right axis, so under a shot, which faces up, it is turned by 90 degrees.
class ConeDetector final : public IDetector {
public:
    void Bind(engine::Binder& binder) override;
    float GetPrimaryRange() const override { return coneRadius; }
    void SetPrimaryRange(float range) override { coneRadius = range; }
    /// A body that only reaches into the cone counts too.
    void FindEnemiesInCone(engine::Physics::Colliders& outBuffer, float scale) const;

    float coneRadius = 5.f;
    /// From edge to edge.
    float coneAngle = 90.f;

private:
    void FindColliders(engine::Physics::Colliders& found, float scale) const override {
        FindEnemiesInCone(found, scale);
    }
};

class BoxDetector final : public IDetector {
public:
    void Bind(engine::Binder& binder) override;
    float GetPrimaryRange() const override { return boxSize.y; }
    void SetPrimaryRange(float range) override { boxSize.y = range; }

    /// Width and length.
    Vec2 boxSize{2.f, 4.f};

private:
    void FindColliders(engine::Physics::Colliders& found, float scale) const override;
};

}  // namespace game
