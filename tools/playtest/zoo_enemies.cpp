// `playtest zoo enemies`: every row of the enemy table lives twice in a real battle, the second time from the pool.

#include <fmt/format.h>

#include <set>

#include "engine/scene/pool.h"
#include "game/battle/damage.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/helpers/facade.h"
#include "game/shell/popups/popup_manager.h"
#include "playtest/battle_steps.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "playtest/verb.h"

namespace playtest {
namespace {

using namespace game;

constexpr double kLimitSeconds = 180;
constexpr double kDomeHealth = 1e9;
/// Slow enough for every threshold of lost health to be crossed, and its skill to play out.
constexpr int kFramesBetweenShots = 24;
// An enemy that takes the full damage falls to its twelfth shot, since 11 take only 99%. That is
// 11 intervals of 24, or 264 frames, after the first.
constexpr double kShareOfHealthPerShot = 0.09;
constexpr double kKnockback = 40;

class Zoo {
public:
    explicit Zoo(const Arguments& arguments) : _driver(arguments.Options()) {
        EnterSandbox(_driver);
        RunStep(_driver, "hold-fire");
        Battle()->Dome()->SetMaxHealth(kDomeHealth);
    }

    /// The first life is left alone until it has hurt the dome. The second is shot at once, with every buff in turn.
    void Visit(const TEnemy& row) {
        Battle()->Dome()->SetHealth(kDomeHealth);
        // Without this, an enemy from an earlier row could be handed out below, and not being in
        // the set of this row's enemies, it would fail the check.
        engine::Pool::Get("ENEMY").Clear();
        const Ref<Enemy> first = SpawnEnemy(row.uid);
        Play(fmt::format("{} to hurt the dome", row.id), [] { return Battle()->Dome()->Health() < kDomeHealth; });
        std::set<Ref<Enemy>> used = ClearField(row, false);
        // Added by hand, because it may be gone before ClearField first looks at the field.
        used.insert(first);

        _driver.Step();
        // Any enemy seen in the first life will do, also one that the first brought along, as the
        // pool may hand out either.
        if (!used.contains(SpawnEnemy(row.uid))) throw Failure(row.id + " did not come back from the pool");
        ClearField(row, true);
    }

private:
    static Ref<InGameManager> Battle() { return InGameManager::Inst(); }

    void Play(const std::string& what, const std::function<bool()>& isDone) {
        const auto step = [&] {
            // Done on every check, as nobody is here to answer a popup.
            Battle()->BattleMode()->ClearAbilityPopupQueues();
            PopupManager::CloseAll();
            return isDone();
        };
        _driver.Await(what, step, kLimitSeconds);
    }

    /// Shoots only what a unit without any special sight could aim at. Returns every enemy that it has seen.
    std::set<Ref<Enemy>> ClearField(const TEnemy& row, bool withBuffs) {
        std::set<Ref<Enemy>> seen;
        Play(fmt::format("the end of {} and all that it brought", row.id), [&] {
            const UnitList<Enemy>& listed = EnemySpawnManager::Inst()->ListAllUnit;
            // A copy, because a hit may kill or spawn and so change the list during the loop.
            const EnemyList enemies(listed.begin(), listed.end());
            seen.insert(enemies.begin(), enemies.end());
            for (const Ref<Enemy>& enemy : enemies) {
                // The clock is shared: every valid target is shot in the same frame, one frame in
                // 24.
                const bool isDue = _driver.FrameCount() % kFramesBetweenShots == 0;
                if (isDue && EnemySpawner::IsValidTarget(enemy, false, true)) Shoot(*enemy, withBuffs);
            }
            // This is the list from before the shots, so a field cleared now is noticed at the
            // next check.
            return enemies.empty();
        });
        return seen;
    }

    void Shoot(Enemy& enemy, bool withBuff) {
        const Ref<Acter> hero = Battle()->BattleMode()->FindTower(eTowerType::HERO);
        // Dividing by the hero's own damage makes a shot worth the same share of any enemy: with
        // 1000 health and 50 damage the rate is 1.8, and 50 times 1.8 is 90.
        const double rate = enemy.MaxHealth() * kShareOfHealthPerShot / hero->GetDamage(eAttackType::IMPACT);
        Damage shot(hero, {}, rate, eAttackType::IMPACT, kKnockback);
        const auto buffs = Facade::Spec()->TBuff().All();
        // The count runs on from enemy to enemy and row to row, so the buffs that one enemy did
        // not live to receive go to the next.
        if (withBuff) shot.AddBuff(BuffData(&buffs[_shotCount++ % buffs.size()], hero));
        enemy.Hit(shot, enemy.Position());
    }

    Driver _driver;
    size_t _shotCount = 0;
};

base::Json VisitEnemies(const Arguments& arguments) {
    // One battle serves every row, which is why Visit restores the dome and clears the pool each
    // time.
    Zoo zoo(arguments);
    int kinds = 0;
    int bosses = 0;
    for (const TEnemy& row : Facade::Spec()->TEnemy().All()) {
        if (const int only = arguments.Int("--only"); only != 0 && only != row.uid) continue;
        zoo.Visit(row);
        ++kinds;
        if (row.role == eUnitRole::E_BOSS) ++bosses;
    }
    return base::Json::Object{{"kinds", kinds}, {"bosses", bosses}};
}

const ScriptStep kMeetEnemies{"meet-enemies", "In a battle: the later ones introduce no kind of enemy",
                              [](Driver&, const Words&) {
                                  // Queues every row of the table, whether or not this battle will
                                  // spawn it.
                                  for (const TEnemy& row : Facade::Spec()->TEnemy().All())
                                      InGameManager::Inst()->AddEnemyToolTipQueue(row.uid);
                              }};

const Verb kZooEnemies{"zoo enemies",
                       "Takes every kind of enemy through two lives in a battle",
                       {{"--only", "One uid", "0"}},
                       VisitEnemies};

}  // namespace
}  // namespace playtest
