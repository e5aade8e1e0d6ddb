#pragma once

#include "game/enemies/enemy.h"

namespace game {

/// The base of the bosses. Nothing buffs, heals, shields or moves one; it has the HUD's health bar, and brings its own
/// music and night sky.
class EnemyBoss : public Enemy {
public:
    void Bind(engine::Binder& binder) override;
    void Init(std::shared_ptr<EnemySpawnReceipt> receipt) override;
    void SetData(const TEnemy& spec) override;
    void Death(Damage& damage) override;

    bool IsBoss() const override { return true; }
    bool IsSpawnCutscene() const override { return _isSpawnCutscene; }
    bool IsKnockbackImmune() const override { return true; }
    eForcedMove ForcedMoveImmunity() const override { return eForcedMove::All; }
    bool IsBuffImmune(eBuff) const override { return true; }
    void GrantShield(double) override {}
    double Heal(double) override { return 0; }

    /// Placed against the edges that the camera will show once it has pulled back.
    bool SpawnAtPostEffectPosition() const { return _spawnAtPostEffectPosition; }
    float SpawnYOffset() const { return _spawnYOffset; }
    bool UseFixedSpawnX() const { return _useFixedSpawnX; }
    /// From -1 at the left edge to 1 at the right.
    float SpawnXRatio() const { return _spawnXRatio; }
    void SetSpawnPointY(float y) { _spawnPointY = y; }
    virtual float GetEffectiveSpawnY(float defaultY) const { return _spawnPointY.value_or(defaultY); }

    /// For its health bar, which is shown before the growth of the stage is applied.
    engine::Event<> OnMaxHealthChange;

protected:
    std::string_view SortingLayerName() const override { return "GiantBoss"; }
    bool UseScaleDepth() const override { return false; }
    void OnMaxHealthChanged() override;

    /// In between, nothing can find or hit it.
    void BeginSpawnCutscene();
    void EndSpawnCutscene();
    void NotifyBossDeathPresentationEnded();

    std::optional<float> _spawnPointY;

private:
    void NotifyBossSpawnPresentation();

    bool _spawnAtPostEffectPosition = false;
    float _spawnYOffset = 0.1f;
    bool _useFixedSpawnX = false;
    float _spawnXRatio = 0.f;
    bool _isSpawnCutscene = false;
};

}  // namespace game
