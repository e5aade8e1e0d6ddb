// What the four jointed bosses share. Their rules hang on their skeleton: an entrance, a strike and the death each last
// as long as their clip, and a boss counts as killed only when its "Death" has played out.
#pragma once

#include <string>
#include <string_view>

#include "game/enemies/enemy_boss.h"

namespace game {

class SkeletalBoss : public EnemyBoss {
public:
    void Init(std::shared_ptr<EnemySpawnReceipt> receipt) override;
    using EnemyBoss::Hit;
    void Hit(Damage& damage, Vec2 hitPoint) override;
    void Death(Damage& damage) final;

protected:
    /// The killing hit has landed, and "Death" is about to play.
    virtual void OnDeathBegun() = 0;
    /// "Death" has played out, and the kill is about to be counted.
    virtual void OnDeathEnded() {}
    /// Neither comes while the boss is dying.
    virtual void OnClipComplete() {}
    virtual void OnClipEvent(std::string_view /*key*/) {}

    /// In its entrance or its death, when nothing can hurt it.
    bool IsOffStage() const { return IsDying() || IsSpawnCutscene(); }

    UnitAnimModule& Body() const;
    void Loop(std::string_view clip, double speed = 1);
    void PlayOnce(std::string_view clip, int track = 0);
    engine::Routine PlayToEnd(std::string_view clip);

    /// Lands one hit of the row's attack.
    void StrikeDome(Vec2 point);
    /// The height of the dome's top plus a share of the row's attack range.
    float HeightOfRange(float share) const;
    /// Carries a minion to a place in a straight line. It moves by itself again when it is there, or when the boss is
    /// gone.
    engine::Routine Throw(Ref<Enemy> minion, Vec2 target, float seconds);

private:
    void HandleClipComplete();
    void FinalizeDeath();

    int _clipsCompleted = 0;
};

/// The dome's rim at that x.
Vec2 RimAt(float x);

/// Calls in an enemy that has the stage's growth and earns nothing. None when the game data lacks the row.
Ref<Enemy> SummonExtra(const TEnemy* row, Vec2 position);

}  // namespace game
