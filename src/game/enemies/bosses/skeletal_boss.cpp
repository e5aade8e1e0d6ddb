/*
 * Ties a boss's life to its animation clips. Init routes the skeleton's callbacks here: events
 * reach the subclass until the boss is dying, and each finished clip goes through
 * HandleClipComplete, which either tells the subclass or finishes the death. Death therefore only
 * starts the "Death" clip, and the base class's Death runs when that clip completes. The rest are
 * helpers for subclasses: clips, dome hits, heights and summoned minions.
 */
#include "game/enemies/bosses/skeletal_boss.h"

#include "game/battle/damage.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawn_manager.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/battle_ui/unit_anim_module.h"
#include "game/gamedata/rows/enemy_rows.h"

namespace game {

void SkeletalBoss::Init(std::shared_ptr<EnemySpawnReceipt> receipt) {
    EnemyBoss::Init(std::move(receipt));
    Body().Init();
    Body().OnAnimComplete = [this] { HandleClipComplete(); };
    Body().OnAnimEvent = [this](const std::string& key) {
        if (!IsDying()) OnClipEvent(key);
    };
}

void SkeletalBoss::Hit(Damage& damage, Vec2 hitPoint) {
    if (!IsOffStage()) EnemyBoss::Hit(damage, hitPoint);
}

void SkeletalBoss::Death(Damage& damage) {
    // A boss killed during its entrance leaves the cutscene first, so that the state does not
    // outlast it.
    if (IsSpawnCutscene()) EndSpawnCutscene();
    if (!BeginDeath(damage)) return;
    OnDeathBegun();
    PlayOnce("Death");
}

void SkeletalBoss::HandleClipComplete() {
    // Counted before the subclass hears of it, as PlayToEnd waits for this number to change.
    ++_clipsCompleted;
    if (IsDying()) {
        FinalizeDeath();
    } else {
        OnClipComplete();
    }
}

void SkeletalBoss::FinalizeDeath() {
    // The subclass acts first, while the kill has not yet been passed to the base class.
    OnDeathEnded();
    Damage killingHit = TakeDeathDamage();
    NotifyBossDeathPresentationEnded();
    EnemyBoss::Death(killingHit);
}

UnitAnimModule& SkeletalBoss::Body() const {
    return *_unitAnimModule;
}

void SkeletalBoss::Loop(std::string_view clip, double speed) {
    Body().PlayAnimation(clip, true, speed);
}

void SkeletalBoss::PlayOnce(std::string_view clip, int track) {
    Body().PlayAnimation(clip, false, 1, track);
}

engine::Routine SkeletalBoss::PlayToEnd(std::string_view clip) {
    PlayOnce(clip);
    co_await engine::WaitUntil([this, before = _clipsCompleted] { return _clipsCompleted != before; });
}

void SkeletalBoss::StrikeDome(Vec2 point) {
    const Ref<Dome> dome = InGameManager::Inst()->Dome();
    if (!dome) return;
    Damage damage = BuildDomeAttackDamage(Spec()->attack, eAttackType::IMPACT, 0);
    dome->Hit(damage, point);
}

float SkeletalBoss::HeightOfRange(float share) const {
    const Ref<Dome> dome = InGameManager::Inst()->Dome();
    return dome->DomeCenter().y + dome->DomeRadius() + Spec()->attack_range * share;
}

engine::Routine SkeletalBoss::Throw(Ref<Enemy> minion, Vec2 target, float seconds) {
    // The receipt tells this life of the minion from a later one in the same object, so a reused
    // enemy is neither moved nor resumed.
    const auto isSameMinion = [minion, receipt = minion->Receipt()] { return minion && minion->IsAliveAs(receipt); };
    minion->PauseMovement();
    co_await engine::Finally([minion, isSameMinion] {
        if (isSameMinion()) minion->ResumeMovement();
    });

    const Vec2 start = minion->Position();
    for (float elapsed = 0.f; elapsed < seconds && isSameMinion();) {
        elapsed += Time::DeltaTime();
        minion->SetPosition(base::Lerp(start, target, elapsed / seconds));
        co_await engine::NextFrame();
    }
}

Vec2 RimAt(float x) {
    return {x, InGameManager::Inst()->GetYOnDome(x)};
}

Ref<Enemy> SummonExtra(const TEnemy* row, Vec2 position) {
    const Ref<Enemy> minion = row ? EnemySpawnManager::Inst()->SpawnEnemy(*row, position) : nullptr;
    // A missing row and a failed spawn both end here, so callers must check the result.
    if (!minion) return {};
    minion->SetData(*row);
    minion->SetPosition(position);
    const Ref<EnemySpawner> director = InGameManager::Inst()->EnemySpawner();
    director->ApplyCurrentStageAndGimmick(minion);
    director->RegisterSplitEnemy(minion, true);
    return minion;
}

}  // namespace game
