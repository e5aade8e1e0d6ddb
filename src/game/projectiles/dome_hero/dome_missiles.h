// What the dome fights with: mines and the flames that they leave, its contact field, and the skills of its skins.
#pragma once

#include <cstdint>

#include "game/projectiles/flight_kinds.h"

namespace game {

/// A zone whose template is drawn at a size that its row multiplies.
class DomeZone : public AreaStrikeMissile {
public:
    void Bind(engine::Binder& binder) override;

protected:
    void StartZone(eStat durationArg, eStat intervalArg, eStat radiusArg);

private:
    ScaledArea _area;
};

/// Rises round the dome when enemies reach it, and may injure them.
class Missile_Dome_Contact final : public DomeZone {
public:
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    void Attack(Ref<IDamageable>) override;
    Damage GetDamage(HitRequest hit) override;
};

/// Burns where a mine went off.
class Missile_Dome_Flame final : public DomeZone {
public:
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;
    Damage GetDamage(HitRequest hit) override;
};

/// Pops up, arms, and waits for as long as it takes.
class Missile_Dome_Mine final : public MineMissile {
public:
    void Init(Ref<Acter> acter, Ref<Enemy> target) override;

private:
    void Explode() override;
    void PopUp();
};

/// One strike on all in its reach.
class Missile_Dome_Tempest final : public AreaStrikeMissile {
public:
    void Bind(engine::Binder& binder) override;
    void InitSkill(Ref<Acter> acter, float dmgPct);
    Damage GetDamage(HitRequest hit) override;

private:
    float _fxDuration = 1.5f;
    float _dmgPct = 0.f;
};

/// Deals no damage, but keeps renewing a debuff on all inside.
class Missile_Dome_BuffZone : public AreaStrikeMissile {
public:
    void Bind(engine::Binder& binder) override;
    void InitSkill(Ref<Acter> acter, float buffPct, float zoneDuration);
    void Attack(Ref<IDamageable>) override;

private:
    virtual eBuff BuffType() const = 0;

    float _tickInterval = 0.5f;
    float _buffMult = 0.f;
};

class Missile_Dome_Ice final : public Missile_Dome_BuffZone {
    eBuff BuffType() const override { return eBuff::ICE_SLOW; }
};

class Missile_Dome_Smoke final : public Missile_Dome_BuffZone {
    eBuff BuffType() const override { return eBuff::SMOKE_VULNERABLE; }
};

/// A wave that rises from the dome and carries the enemies that it meets back up the screen.
class Missile_Dome_Pulse final : public MissileBase {
public:
    void Bind(engine::Binder& binder) override;
    void OnDisable() override;
    /// They are lifted to at most `distance` above where it starts.
    void InitSkill(Ref<Acter> acter, float distance);

private:
    engine::Routine Sweep(float rise);
    void CaptureNewEnemies();
    bool IsCaptured(Ref<Enemy> enemy) const;
    void DragCaptured();
    void ReleaseAll();

    /// The head carries the detector from the start to the end.
    Ref<Node> _head;
    Ref<Node> _start;
    Ref<Node> _end;
    Ref<engine::ParticleSystem> _fx;
    float _riseTime = 0.4f;
    std::vector<EnemyLife> _captured;
    float _targetY = 0.f;
};

}  // namespace game
