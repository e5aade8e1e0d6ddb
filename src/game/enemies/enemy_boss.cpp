/*
 * Ties a boss's life to the HUD's health bar, the battle mode's background and the camera. SetData
 * shows the bar and starts the presentation, and Death takes the bar down. The end of the death
 * presentation is reported separately, by a call of its own.
 */
#include "game/enemies/enemy_boss.h"

#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle_ui/camera_manager.h"
#include "game/shell/sound_manager.h"

namespace game {

void EnemyBoss::Bind(engine::Binder& binder) {
    Enemy::Bind(binder);
    binder.Field("spawnAtPostEffectPosition", _spawnAtPostEffectPosition);
    binder.Field("spawnYOffset", _spawnYOffset);
    binder.Field("useFixedSpawnX", _useFixedSpawnX);
    binder.Field("spawnXRatio", _spawnXRatio);
}

void EnemyBoss::Init(std::shared_ptr<EnemySpawnReceipt> receipt) {
    // A pooled boss may still carry the cutscene flag and spawn height of its last life.
    _isSpawnCutscene = false;
    _spawnPointY.reset();
    Enemy::Init(std::move(receipt));
}

void EnemyBoss::SetData(const TEnemy& spec) {
    Enemy::SetData(spec);
    InGameManager::Inst()->ShowBossHP(this);
    NotifyBossSpawnPresentation();
}

void EnemyBoss::OnMaxHealthChanged() {
    OnMaxHealthChange.Dispatch();
}

void EnemyBoss::Death(Damage& damage) {
    InGameManager::Inst()->HideBossHP(this);
    Enemy::Death(damage);
    SoundManager::PlaySFX("SFX_Boss_Death");
}

void EnemyBoss::BeginSpawnCutscene() {
    _isSpawnCutscene = true;
    // The collider stays off until EndSpawnCutscene, so each begin needs its end.
    SetColliderEnabled(false);
}

void EnemyBoss::EndSpawnCutscene() {
    _isSpawnCutscene = false;
    SetColliderEnabled(true);
}

void EnemyBoss::NotifyBossSpawnPresentation() {
    const Ref<BattleModeBase> mode = InGameManager::Inst()->BattleMode();
    mode->OnBossSpawnBG();
    // The mode keeps this mark, so a later boss in the same mode changes the background but does
    // not pull the camera back again.
    if (mode->IsPullBackCameraEffectPlayed()) return;
    mode->MarkPullBackCameraEffectPlayed();
    CameraManager::PullBackCameraEffect();
}

void EnemyBoss::NotifyBossDeathPresentationEnded() {
    InGameManager::Inst()->BattleMode()->OnBossDeSpawnBG();
}

}  // namespace game
