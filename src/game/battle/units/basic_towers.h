// The four towers that a new player starts with: blades, homing missiles, lasers and the tether.
#pragma once

#include "game/battle/units/acter.h"

namespace game {

/// Throws a fan of blades.
class Tower final : public Acter {
public:
    void Init(TowerReceiptPtr receipt) override;

private:
    void MissileFire() override;
};

/// Launches a row of missiles, shared out among the enemies in range.
class Tower2 final : public Acter {
public:
    void Bind(engine::Binder& binder) override;
    void OnDeathBombTriggered(Vec2 pos) override;

private:
    void MissileFire() override;
    int FireCount() const;

    float _spreadOffset = 0.3f;
};

/// Holds lasers across the field. Its cooldown starts when they end.
class Tower3 final : public Acter {
public:
    static double CalcDuration(Ref<Acter> unit);
    double FireIntervalMax() const override;

private:
    void MissileFire() override;
    Ref<MissileBase> FireLaserAtAngle(float angleDeg);
    void FireSkinExtraMainLasers();
    void FireSweepLasers();
    void FireOffsetLasers();
    Ref<Enemy> PickSkinExtraTarget(float mainAngle, std::vector<Ref<Enemy>> tried) const;
    float AngleToTargetDeg(const Enemy& target) const;
    float MainDuration() { return static_cast<float>(CalcDuration(this)); }
};

/// Clings to one enemy with a beam. Its cooldown starts when the main beam reports its end.
class Tower4 final : public Acter {
public:
    double FireIntervalMax() const override;
    void NotifyBeamEnded(int token) { StartCooldown(token); }

private:
    void ExecuteAttack() override;
    void MissileFire() override;
    void FireSkinExtraMainLasers(Ref<Enemy> mainTarget);
    void FireSideBeam(Ref<Enemy> mainTarget, Vec2 side);
};

}  // namespace game
