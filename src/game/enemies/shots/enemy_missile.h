#pragma once

#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace game {

class IDamageable;

/// A shot at the dome. It flies straight along its up axis, deals a fixed damage and knows nothing of its shooter.
class EnemyNonTargetMissile final : public engine::Component {
public:
    static constexpr float MaxTravelDistance = 30.f;

    static void Fire(std::string_view templateName, Vec2 position, Vec2 direction, double atkValue);

    void Bind(engine::Binder& binder) override;
    void Init(double atkValue);
    void Update() override;

private:
    void Attack(IDamageable& dome);

    /// World units a second.
    float _speed = 10.f;
    double _atkValue = 0;
    Vec2 _spawnPosition;
    engine::LayerMask _domeLayerMask{"Dome"};
};

}  // namespace game
