// The viruses that stop every few seconds to raise a field for the enemies around them.

#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/enemy_elite.h"
#include "game/enemies/kinds/shooter.h"
#include "game/enemies/kinds/skill_parts.h"
#include "game/enemies/shots/enemy_aura_field.h"
#include "game/gamedata/battle_enums.h"

namespace game {
namespace {

using enum eEnemySkillStat;

/// The aura, on top of the way in which the virus fights.
template <class Fighter>
class AuraVirus : public Fighter {
public:
    void SetData(const TEnemy& spec) override {
        Fighter::SetData(spec);
        // Rolled anew for each spec, so the first field also has to wait out a cooldown.
        RollAuraCooldown();
    }

    void UpdateEnemy() override {
        Fighter::UpdateEnemy();
        // Checked after the fighter's own update, which may have changed any of this. The cooldown
        // stands still while a field is up or the virus is not above the dome.
        if (this->IsDead() || _aura.IsRunning() || !this->IsAboveDome()) return;
        _auraCooldown -= Time::DeltaTime();
        if (_auraCooldown <= 0) _aura = this->StartRoutine(AuraRoutine());
    }

    void Clear() override {
        // Stopped first, so that the routine cannot wake later to resume movement and roll a
        // cooldown for an enemy already cleared. The field would otherwise last beyond its virus.
        _aura.Stop();
        if (_field) _field->DespawnNow();
        Fighter::Clear();
    }

protected:
    // The first two arguments are the aura's; the rest go on to the fighter's constructor
    // unchanged.
    template <class... FighterArgs>
    AuraVirus(std::string_view fieldPrefabName, float buffApplyInterval, FighterArgs... fighterArgs)
        : Fighter(fighterArgs...), _fieldPrefabName(fieldPrefabName), _buffApplyInterval(buffApplyInterval) {}

private:
    void RollAuraCooldown() {
        _auraCooldown = RollCooldown(this->Skill(AURA_BASE_COOLDOWN), this->Skill(AURA_COOLDOWN_VARIANCE));
    }

    engine::Routine AuraRoutine() {
        // Read once, so the field and the pause below share the same duration even if the skill
        // values change meanwhile.
        const EnemyAuraField::Settings settings{this->Skill(DETECT_RADIUS), this->Skill(AURA_VIEW_SCALE),
                                                _buffApplyInterval, this->Skill(AURA_DURATION)};
        this->PauseMovement();
        _field = EnemyAuraField::Raise(_fieldPrefabName, this->Position(), settings, this);
        co_await engine::Delay(settings.duration);
        this->ResumeMovement();
        // Rolled only now, so the cooldown counts from the end of the field: a duration of 3 and a
        // roll of 8 put about 11 seconds between two starts.
        RollAuraCooldown();
    }

    // Only a view: the name must outlive the virus, as the string literals passed below do.
    std::string_view _fieldPrefabName;
    float _buffApplyInterval;
    float _auraCooldown = 0;
    engine::RoutineHandle _aura;
    engine::SpawnRef<EnemyAuraField> _field;
};

/// Shoots, and hides its neighbours.
struct PhantomVirus : AuraVirus<Shooter> {
    // Hides through a field that applies its buff every 0.05, twice as often as the rapid virus's
    // 0.1.
    PhantomVirus() : AuraVirus("PhantomVirusField", 0.05f, "Monster_Type_4", eFx::FX_Death_104) {}
};

/// Walks into the dome, and hurries its neighbours.
struct RapidVirus : AuraVirus<Enemy> {
    RapidVirus() : AuraVirus("RapidVirusAuraField", 0.1f, eFx::FX_Death_104) {}
};

QS_ENEMY_TWINS(PhantomVirus);
QS_ENEMY_TWINS(RapidVirus);

}  // namespace
}  // namespace game
