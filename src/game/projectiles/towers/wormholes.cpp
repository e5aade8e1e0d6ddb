/*
 * Swallows enemies at an entrance and puts them down at an exit. Until Activate, the entrance
 * holds the living enemies that touch its mouth; Activate hands it the exit, sends the held ones
 * in, and lets Update take newcomers until LifeRoutine despawns both ends. GatherRoutine shrinks
 * an enemy to nothing, then EmitEnemy moves it and has it grow back. Enemies can die during the
 * waits, so the lists keep EnemyLife handles, and OnDisable lets go of whoever is still held or
 * shrinking.
 */
#include "game/projectiles/towers/wormholes.h"

#include <algorithm>

#include "base/random.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/units/acter.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/enemy.h"
#include "game/projectiles/detectors.h"
#include "game/projectiles/missile_helpers.h"

namespace game {

QS_COMPONENT(Missile_Tower11_3);
QS_COMPONENT(Missile_Tower11_4);

namespace {

/// Keeps a crowd from shrinking and growing in step.
float Jittered(float seconds) {
    constexpr float kJitter = 0.05f;
    constexpr float kShortest = 0.01f;
    // 0.5 s becomes 0.45 to 0.55 s. The floor matters for short times: 0.03 s could otherwise come
    // out as -0.02.
    return std::max(kShortest, seconds + engine::Engine::Random().Range(-kJitter, kJitter));
}

/// Runs on the enemy itself, so that it outlives the exit but not that life of the enemy.
engine::Routine GrowBack(Ref<Enemy> enemy, float seconds) {
    co_await enemy->TeleportScaleRoutine({}, enemy->OriginalScale(), seconds);
    if (!enemy->IsDead()) enemy->EndWormholeTeleport();
}

}  // namespace

void Missile_Tower11_4::Bind(engine::Binder& binder) {
    MissileBase::Bind(binder);
    binder.Field("emitDuration", _emitDuration);
    binder.Field("radius", _radius);
}

void Missile_Tower11_4::Init(Ref<Acter> acter, Ref<Enemy> target) {
    MissileBase::Init(acter, target);
    GetNode()->SetLocalScale(ResolveSpecStat(eStat::TOWER11_ROOT_SCALE, 1.f));
    SetPosition(CameraManager::ClampInsideScreen(Position(), Vec2(_radius)));
}

void Missile_Tower11_4::EmitEnemy(Ref<Enemy> enemy) const {
    const Vec2 scatter = engine::Engine::Random().InsideUnitCircle() * _radius;
    // Folds the upper half of the circle onto the lower: a draw of (1, 0.5) becomes (1, -0.5).
    const Vec2 destination = Position() + Vec2(scatter.x, -std::abs(scatter.y));
    enemy->WormholeTeleportTo(CameraManager::ClampInsideScreen(destination, Vec2(enemy->ColliderRadius())));
    // Reads the position after the move, so the effect shows where the enemy comes out.
    FxManager::SpawnAuto(eFx::FX_LassoSendOut, enemy->Position());
    enemy->StartRoutine(GrowBack(enemy, Jittered(_emitDuration)));
}

void Missile_Tower11_3::Bind(engine::Binder& binder) {
    MissileBase::Bind(binder);
    binder.Link("box", _box);
    binder.Field("gatherDuration", _gatherDuration);
}

void Missile_Tower11_3::Init(Ref<Acter> acter, Ref<Enemy> target) {
    MissileBase::Init(acter, target);
    _active = false;
    _exit = {};
    // Old tokens would turn enemies away from a new opening. The other two lists are emptied by
    // OnDisable.
    _teleportedTokens.clear();

    const float scale =
        ResolveSpecStat(eStat::TOWER11_ROOT_SCALE, 1.f) * CardFactor(*acter, eStat::T_1012_GRAVITY_WORMHOLE_RANGE_PCT);
    GetNode()->SetLocalScale(scale);
    // The margin is half the scaled box: a side of 4 at a scale of 1.5 keeps the centre 3 from the
    // edge.
    SetPosition(CameraManager::ClampInsideScreen(Position(), _box->boxSize * (scale / 2)));
}

void Missile_Tower11_3::OnDisable() {
    // Held and shrinking enemies are in different states, and each kind needs its own way back.
    ReleaseHeldEnemies();
    ReleaseGatheringEnemies();
    MissileBase::OnDisable();
}

void Missile_Tower11_3::Update() {
    if (!_active) {
        CleanupDeadHeld();
        HoldNewEnemies();
    } else if (_exit) {
        GatherNewEnemies();
    }
}

// Returns the buffer itself, so the result holds only until the next detection.
const DamageableList& Missile_Tower11_3::DetectInMouth() {
    // A detector ignores its node's scale, and the range card has to widen the catch as well as the picture.
    _box->Detect(DetectBuffer, GetNode()->LocalScale().x, CanHitStealth());
    return DetectBuffer;
}

void Missile_Tower11_3::CleanupDeadHeld() {
    std::erase_if(_heldEnemies, [](const Held& held) {
        if (held.life.Get()) return false;
        // The effect is a node of its own and has to be removed along with the entry.
        FxManager::Despawn(held.waitingFx);
        return true;
    });
}

void Missile_Tower11_3::HoldNewEnemies() {
    for (const auto& body : DetectInMouth()) {
        const Ref<Enemy> enemy = LivingEnemy(*body);
        const auto isThisOne = [&](const Held& held) { return held.life.Get() == enemy; };
        // TryHold comes last because it acts on the enemy. One that refuses is not listed and gets
        // tried again on the next update.
        if (!enemy || std::any_of(_heldEnemies.begin(), _heldEnemies.end(), isThisOne) || !enemy->TryHold()) continue;
        enemy->SetForcedMoveImmunity(eForcedMove::All);
        _heldEnemies.push_back({EnemyLife(enemy), FxManager::Spawn(eFx::FX_LassoSendReady, enemy->Position())});
    }
}

void Missile_Tower11_3::Activate(Ref<Missile_Tower11_4> exit, float duration) {
    // The exit must be known before gathering starts, since GatherRoutine hands enemies to it.
    _exit = exit;
    _active = true;
    GatherHeldEnemies();
    StartRoutine(LifeRoutine(duration));
}

engine::Routine Missile_Tower11_3::LifeRoutine(float duration) {
    co_await engine::Delay(duration);
    if (_exit) _exit->DespawnSelf();
    DespawnSelf();
}

void Missile_Tower11_3::GatherHeldEnemies() {
    // The member is emptied before the loop, so nothing started inside it meets an entry already
    // dealt with.
    for (const Held& held : std::exchange(_heldEnemies, {})) {
        FxManager::Despawn(held.waitingFx);
        if (const Ref<Enemy> enemy = held.life.Get()) StartRoutine(GatherRoutine(enemy, true));
    }
}

void Missile_Tower11_3::GatherNewEnemies() {
    for (const auto& body : DetectInMouth()) {
        const Ref<Enemy> enemy = LivingEnemy(*body);
        if (!enemy || enemy->IsTeleporting()) continue;
        // The token belongs to one life, so an enemy object used again counts as new.
        const bool wasTried = std::count(_teleportedTokens.begin(), _teleportedTokens.end(), enemy->LifeToken()) > 0;
        if (!wasTried) StartRoutine(GatherRoutine(enemy, false));
    }
}

engine::Routine Missile_Tower11_3::GatherRoutine(Ref<Enemy> enemy, bool wasHeld) {
    // Noted before anything can fail or wait, so a refused enemy is not tried again either.
    _teleportedTokens.push_back(enemy->LifeToken());
    // Lifted first, so that an enemy refused below does not keep the immunity it got while held.
    enemy->SetForcedMoveImmunity(eForcedMove::None);
    if (!enemy->BeginWormholeTeleport()) {
        // Only a held enemy was stopped, so a newcomer has nothing to resume.
        if (wasHeld) enemy->ResumeMovement();
        co_return;
    }

    const EnemyLife life(enemy);
    enemy->SetForcedMoveImmunity(eForcedMove::All);
    FxManager::SpawnAuto(eFx::FX_LassoSendIn, enemy->Position());
    const engine::RoutineHandle shrink =
        enemy->StartRoutine(enemy->TeleportScaleRoutine(enemy->OriginalScale(), {}, Jittered(_gatherDuration)));
    // The shrinking runs on the enemy, not on the entrance, so the handle is kept for
    // ReleaseGatheringEnemies to stop it.
    _gatheringEnemies.push_back({life, shrink});
    co_await shrink;

    // Done before the check for death, so that the dead leave the list too.
    std::erase_if(_gatheringEnemies, [&](const Gathering& gathering) { return gathering.life == life; });
    if (!life.Get()) co_return;
    enemy->SetForcedMoveImmunity(eForcedMove::None);
    if (_exit) {
        _exit->EmitEnemy(enemy);
    } else {
        // The exit went away during the shrinking, so the teleport ends without a move.
        enemy->EndWormholeTeleport();
    }
}

void Missile_Tower11_3::ReleaseHeldEnemies() {
    for (const Held& held : std::exchange(_heldEnemies, {})) {
        FxManager::Despawn(held.waitingFx);
        const Ref<Enemy> enemy = held.life.Get();
        if (!enemy) continue;
        enemy->ResumeMovement();
        enemy->SetForcedMoveImmunity(eForcedMove::None);
    }
}

void Missile_Tower11_3::ReleaseGatheringEnemies() {
    for (const Gathering& gathering : std::exchange(_gatheringEnemies, {})) {
        // Stopped first, or it would go on shrinking an enemy already let go.
        gathering.shrink.Stop();
        const Ref<Enemy> enemy = gathering.life.Get();
        if (!enemy) continue;
        enemy->SetForcedMoveImmunity(eForcedMove::None);
        enemy->EndWormholeTeleport();
    }
}

}  // namespace game
