// The kinds that differ from the base enemy only by their row and their death, or by what their death does for others.

#include "engine/scene/binder.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/enemy_elite.h"
#include "game/gamedata/battle_enums.h"

namespace game {
namespace {

struct ConflictEntity : Enemy {
    ConflictEntity() : Enemy(eFx::FX_Death_104) {}
};

struct Excavator : Enemy {
    Excavator() : Enemy(eFx::FX_Death_103) {}
};

struct SpikeshellBeetle : Enemy {
    SpikeshellBeetle() : Enemy(eFx::FX_Death_102) {}
};

/// Does something for every visible enemy around it when it dies, whatever killed it.
class Supporter : public Enemy {
public:
    using Enemy::Enemy;

    void Death(Damage& damage) override {
        for (const Ref<Enemy>& neighbour :
             Battlefield::EnemiesWithin(Position(), Skill(eEnemySkillStat::DETECT_RADIUS))) {
            if (neighbour != this) Support(*neighbour);
        }
        Enemy::Death(damage);
    }

protected:
    virtual void Support(Enemy& neighbour) const = 0;
};

/// Heals its neighbours, also when it bursts on the dome.
class Biotick : public Supporter {
public:
    Biotick() : Supporter(eFx::FX_Death_102) {}

    void Death(Damage& damage) override {
        FxManager::SpawnAuto(eFx::FX_102105_AreaHeal, Position())->SetLocalScale(Skill(eEnemySkillStat::DETECT_RADIUS));
        Supporter::Death(damage);
    }

protected:
    void Attack() override { Crash(); }

    void Support(Enemy& neighbour) const override {
        neighbour.Heal(neighbour.MaxHealth() * Skill(eEnemySkillStat::HEAL_PCT) / 100);
    }
};

/// Shields its neighbours.
class EnergyVirus : public Supporter {
public:
    EnergyVirus() : Supporter(eFx::FX_Death_104) {}

protected:
    void Support(Enemy& neighbour) const override {
        neighbour.GrantShield(neighbour.MaxHealth() * Skill(eEnemySkillStat::SHIELD_HEAL_PCT) / 100);
    }
};

QS_ENEMY_TWINS(ConflictEntity);
QS_ENEMY_TWINS(Excavator);
QS_ENEMY_TWINS(SpikeshellBeetle);
QS_ENEMY_TWINS(Biotick);
QS_ENEMY_TWINS(EnergyVirus);

}  // namespace
}  // namespace game
