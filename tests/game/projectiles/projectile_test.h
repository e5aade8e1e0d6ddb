#pragma once

#include "game/battle/units/character.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/projectiles/missile_base.h"
#include "game/support/battle_test.h"

namespace game {

/// An empty field on which tests start projectiles by hand. A projectile reads its cards from whichever unit starts
/// it, so the hero stands in for every tower.
class ProjectileTest : public support::BattleTest {
protected:
    static constexpr float kUpward = 0.f;
    static constexpr float kRightward = -90.f;
    static constexpr double kTolerance = 0.002;

    void SetUp() override {
        StartEmptyField();
        // Large enough that the rounding of damage does not show.
        Card(eStat::ATK, 100'000);
    }

    static void Card(eStat stat, double value, double valueSub = 0) { Grant(Hero(), stat, value, valueSub); }

    template <class T = MissileBase>
    static Ref<T> Fire(std::string_view name, Vec2 from, float heading = kUpward, Ref<Enemy> target = {}) {
        const Ref<T> missile = MissileBase::Spawn<T>(name, from, heading);
        static_cast<MissileBase&>(*missile).Init(Hero(), target);
        return missile;
    }

    /// One that no hit pushes away.
    static Ref<Enemy> Post(Vec2 position, double health = kTough) {
        const Ref<Enemy> enemy = SpawnDummy(position, health);
        enemy->SetForcedMoveImmunity(eForcedMove::All);
        return enemy;
    }

    /// A plain hit of this template.
    static double HitOf(std::string_view name) {
        return Hero()->GetDamage(eAttackType::IMPACT) * TTowerMissile::GetByPrefabName(name)->attack_rate / 100;
    }
    static double Lost(Ref<Enemy> enemy) { return enemy->MaxHealth() - enemy->Health(); }
    /// What the enemy has lost, in plain hits of this template.
    static double Hits(Ref<Enemy> enemy, std::string_view name) { return Lost(enemy) / HitOf(name); }
    static float Arg(std::string_view name, eStat stat) {
        return TTowerMissileExtensions::GetArg(TTowerMissile::GetByPrefabName(name), stat, 0.f);
    }
    static int Count(std::string_view name) { return static_cast<int>(Projectiles(name).size()); }

    void AwaitOne(std::string_view name) {
        ASSERT_TRUE(RunUntil([&] { return Count(name) > 0; })) << name;
    }
    void AwaitNone(std::string_view name) {
        ASSERT_TRUE(RunUntil([&] { return Count(name) == 0; })) << name;
    }
};

}  // namespace game
