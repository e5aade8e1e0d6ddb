// Projectiles of the sixth, seventh and eighth towers that the cards of other units set off too. Each reads its stats
// from whichever unit started it.
#pragma once

#include "game/projectiles/flight_kinds.h"

namespace game {

/// The floating mine.
class Missile_Tower6_2 final : public MineMissile {
public:
    static constexpr std::string_view kTemplate = "Tower6_Missile_2";

    void Init(Ref<Acter> acter, Ref<Enemy> target) override;

private:
    void Explode() override;
};

/// The ice storm.
class Missile_Tower7_3 final : public AreaStrikeMissile {
public:
    static constexpr std::string_view kTemplate = "Tower7_Missile_3";

    void Bind(engine::Binder& binder) override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override { InitCore(acter, target, false); }
    /// The storm that a debuff starts has a life of its own length.
    void InitForBuff(Ref<Acter> acter) { InitCore(acter, {}, true); }

private:
    void InitCore(Ref<Acter> acter, Ref<Enemy> target, bool useBuffLife);

    ScaledArea _area;
};

/// The small drone, which wanders between the screen's edges and the dome.
class Missile_Tower8_1 final : public AreaStrikeMissile {
public:
    void Bind(engine::Binder& binder) override;
    void Update() override;
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable>) override;

private:
    Ref<Node> _fxObject;
    float _moveSpeed = 0.8f;
    Vec2 _direction{};
    float _objectRadius = 0.f;
};

}  // namespace game
