// The kinds that hit the dome once and die of it. How hard depends on the health that they have left.

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/binder.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/enemy_elite.h"
#include "game/gamedata/battle_enums.h"

namespace game {
namespace {

using enum eEnemySkillStat;

/// Cracks in stages as it is hit, and the more it is cracked the softer it lands.
class Meteorite : public Enemy {
public:
    Meteorite() : Enemy(eFx::FX_Death_101) {}

    void Bind(engine::Binder& binder) override {
        Enemy::Bind(binder);
        binder.Link("stageViews", _stageViews);
        binder.Field("stageThresholds", _stageThresholds);
        binder.Link("counterDirectionRotator", _counterDirectionRotator);
        binder.Link("stageShiftFx", _stageShiftFx);
    }

    void SetData(const TEnemy& spec) override {
        Enemy::SetData(spec);
        _stageShiftFx->Clear();
        ApplyStage(0);
        OnHit.AddListener(this, &Meteorite::OnHealthChanged);
    }

protected:
    void Move() override {
        TrailBehind(*_counterDirectionRotator);
        Enemy::Move();
    }

    void Attack() override { Crash(Weakness(SkillRate(MAX_DMG_REDUCTION))); }

private:
    size_t GetStageIndex(float hpRatio) const {
        const auto reached =
            std::ranges::find_if(_stageThresholds, [hpRatio](float least) { return hpRatio >= least; });
        return static_cast<size_t>(reached - _stageThresholds.begin());
    }

    void OnHealthChanged() {
        const size_t stage = GetStageIndex(HealthRatio());
        if (stage == _currentStage) return;
        ApplyStage(stage);
        _stageShiftFx->Clear();
        _stageShiftFx->Play();
    }

    void ApplyStage(size_t stage) {
        _currentStage = stage;
        for (size_t i = 0; i < _stageViews.size(); ++i) _stageViews[i]->SetActive(i == stage);
    }

    std::vector<Ref<Node>> _stageViews;
    /// The least health ratio of each stage but the last.
    std::vector<float> _stageThresholds{0.7f, 0.3f};
    Ref<Node> _counterDirectionRotator;
    Ref<engine::ParticleSystem> _stageShiftFx;
    size_t _currentStage = 0;
};

/// Flies head first.
class Fire_Meteorite : public Enemy {
public:
    Fire_Meteorite() : Enemy(eFx::FX_Death_101) {}

protected:
    bool UseMoveDirectionFacing() const override { return true; }

    /// Its flight goes on through a knockback, which only pushes it aside. At the rim it crashes as any enemy would.
    void Move() override {
        if (!IsAboveDome()) return Enemy::Move();
        const Vec2 delta = MoveController().GetMoveDelta(Speed(), Position());
        TrailBehind(*VisualRoot(), delta);
        View().Play(ePlayAni::Move);
        MoveWithReaction(delta * Time::DeltaTime());
    }

    void Attack() override { Crash(Weakness(SkillRate(MAX_DMG_REDUCTION))); }
};

/// A fire meteorite that nothing slows or stops, and that the dome's guard cannot turn away.
class EliteSwiftBladeComet final : public Elite<Fire_Meteorite> {
public:
    bool IsBuffImmune(eBuff type) const override {
        using enum eBuff;
        constexpr eBuff kImmunities[] = {SLOWSTACK, SLOW, PARALYZE, FRIEZE, SHORT_SLOW, ICE_SLOW};
        return std::ranges::count(kImmunities, type) > 0;
    }

    void OnBuffImmune(eBuff) override { ShowBuffImmuneText(); }

protected:
    void Attack() override { Crash(Weakness(SkillRate(MAX_DMG_REDUCTION)), /*ignoresDomeGuard=*/true); }
};

/// Unfolds and swells as it is hit, and the more it has the harder it lands.
class CosmicCube : public Enemy {
public:
    CosmicCube() : Enemy(eFx::FX_Death_101) {}

    void Bind(engine::Binder& binder) override {
        Enemy::Bind(binder);
        binder.Link("modelParts", _modelParts);
    }

    void SetData(const TEnemy& spec) override {
        Enemy::SetData(spec);
        UpdateHpVisual();
        OnHit.AddListener(this, &CosmicCube::UpdateHpVisual);
    }

protected:
    void Attack() override { Crash(1.f + SkillRate(MAX_ATK_INCREASE) * (1.f - HealthRatio())); }

private:
    void UpdateHpVisual() {
        const float lost = base::Clamp01(1.f - HealthRatio());
        GetNode()->SetLocalScale(OriginalScale() * (1.f + lost * SkillRate(MAX_SCALE_INCREASE)));
        _modelParts->Play("Unfold", lost);
    }

    /// Stands still. Its one clip leads from the pose at full health to the pose at none.
    Ref<engine::Animator> _modelParts;
};

/// The drill that the ore-breaker vessel fires. It can be shot down.
class OrebreakerProjectile final : public Enemy {
public:
    OrebreakerProjectile() : Enemy(eFx::FX_Death_103) {}

protected:
    void Attack() override { Crash(); }
};

QS_ENEMY_TWINS(Meteorite);
QS_ENEMY_TWINS(CosmicCube);
QS_COMPONENT(Fire_Meteorite);
QS_COMPONENT_AS(Elite<Fire_Meteorite>, "EliteFireMeteorite");
QS_COMPONENT(EliteSwiftBladeComet);
QS_COMPONENT(OrebreakerProjectile);

}  // namespace
}  // namespace game
