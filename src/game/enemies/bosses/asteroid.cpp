/*
 * Drives a boss whose attack is also its end. While it lives, UpdateEnemy sheds meteorites on a
 * timer. Attack hits the dome and passes the same damage to Death, which only begins the dying and
 * plays its clip. The base class's Death runs later, when the clip sends its end event to
 * OnAnimationEvent.
 */
#include "game/enemies/bosses/asteroid.h"

#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "game/battle/damage.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/dome.h"
#include "game/battle_ui/camera_manager.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/bosses/skeletal_boss.h"
#include "game/enemies/enemy_module_view.h"
#include "game/enemies/split_fragment_group.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/stage.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

constexpr std::string_view MeteoritePrefabName = "enemy_11001";
constexpr float kMeteoriteSpacing = 0.5f;

}  // namespace

QS_COMPONENT(Asteroid);

void Asteroid::Bind(engine::Binder& binder) {
    EnemyBoss::Bind(binder);
    binder.Handler("OnAnimationEvent", &Asteroid::OnAnimationEvent);
}

void Asteroid::SetData(const TEnemy& spec) {
    EnemyBoss::SetData(spec);
    _meteoriteSpec = Battlefield::FindRowByPrefab(MeteoritePrefabName);
    _spawnTimer = _spawnInterval = Skill(eEnemySkillStat::SPAWN_INTERVAL);
    // The callback turns true once this reference no longer holds, so the shake is tied to this
    // one spawn.
    CameraManager::StartDirectionalShake([falling = engine::SpawnRef<Asteroid>(this)] { return !falling; });
    View().Play(ePlayAni::Start);
}

void Asteroid::UpdateEnemy() {
    EnemyBoss::UpdateEnemy();
    UpdateMeteoriteSpawn();
}

void Asteroid::UpdateMeteoriteSpawn() {
    // An interval of zero or less turns the shedding off; without this test the timer would run
    // out on each update.
    if (IsDead() || _spawnInterval <= 0.f) return;
    _spawnTimer -= Time::DeltaTime();
    if (_spawnTimer > 0.f) return;
    // Restarted before a place is sought, so a failed search costs a whole interval instead of
    // being repeated on the next frame.
    _spawnTimer = _spawnInterval;
    if (const auto place = EnemySplitHelper::TryFindValidSpawnPos(Position(), kMeteoriteSpacing)) {
        SummonExtra(_meteoriteSpec, *place);
    }
}

// The very first stage has an attack of its own, so that a new player survives the crash.
double Asteroid::BaseAttack() const {
    const TStage* stage = InGameManager::Inst()->Stage();
    const double gentle = Skill(eEnemySkillStat::BOSS_ASTEROID_1_NORMAL_ATTACK_POINT);
    const bool isFirstStage = stage && stage->type == eStageType::NORMAL && stage->level == 1;
    // A gentle value of zero or less falls back to the row's attack, even on the first stage.
    return isFirstStage && gentle > 0 ? gentle : Spec()->attack;
}

void Asteroid::Attack() {
    const Ref<Dome> dome = InGameManager::Inst()->Dome();
    if (!dome) return;
    const double attack = BaseAttack() * Weakness(SkillRate(eEnemySkillStat::MAX_DMG_REDUCTION));
    Damage damage = BuildDomeAttackDamage(attack, eAttackType::IMPACT, 0);
    dome->Hit(damage, Position());
    Death(damage);
}

void Asteroid::Death(Damage& damage) {
    if (!BeginDeath(damage)) return;
    View().Play(ePlayAni::Death);
    SoundManager::PlaySFX("SFX_Asteroid_Death");
}

void Asteroid::OnAnimationEvent(const std::string& key) {
    // Both tests are needed: other clip events arrive here too, and the end event counts only
    // while it is dying.
    if (key != DEATH_END_EVENT_KEY || !IsDying()) return;
    Damage killingHit = TakeDeathDamage();
    NotifyBossDeathPresentationEnded();
    EnemyBoss::Death(killingHit);
}

}  // namespace game
