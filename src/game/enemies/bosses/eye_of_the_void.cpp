/*
 * Runs a boss through three stages: entrance, zigzag descent and laser attack. Init hides the body
 * and opens a portal effect, whose "In" event shows the body and starts Enter; UpdateEnemy does
 * nothing until Enter ends the spawn cutscene. Move then sinks from side to side until the boss is
 * down to its station, slides to the middle at that height and holds there. _attack gates the
 * rest: stinger throws start only in None, the end of the wind-up clip turns WindingUp into
 * Firing, and leaving the station resets it to None.
 */
#include "game/enemies/bosses/eye_of_the_void.h"

#include "engine/animation/ease.h"
#include "engine/engine.h"
#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/units/dome.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/battle_ui/unit_anim_module.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/bosses/boss_beam.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/helpers/facade.h"

namespace game {
namespace {

using engine::Routine;

constexpr std::string_view MutatedStingerPrefabName = "enemy_21002";
// A Speed() of 10 makes 1 unit per second.
constexpr float kUnitsPerSpeed = 0.1f;
constexpr float kPortalSeconds = 1.f;
/// How near to its place over the dome counts as being there.
constexpr Vec2 kStationTolerance{0.1f, 0.05f};

// Throws play on a track of their own, so they do not replace the loop on track 0.
constexpr int kThrowTrack = 1;
constexpr float kThrowSeconds = 1.f;
constexpr float kNearestThrow = 0.5f;
constexpr float kFarthestThrow = 1.f;
/// How much of a stinger's radius must be on the screen where it comes out.
constexpr float kVisibleShare = 0.2f;

}  // namespace

QS_COMPONENT(EyeOfTheVoid);

void EyeOfTheVoid::Bind(engine::Binder& binder) {
    SkeletalBoss::Bind(binder);
    binder.Link("spawnFx", _spawnFx);
    binder.Link("bodyVisualRoot", _bodyVisualRoot);
    binder.Link("laser", _laser);
    binder.Field("spawnYRatio", _spawnYRatio);
    binder.Field("spawnEntryViewportY", _spawnEntryViewportY);
    binder.Field("riseDuration", _riseDuration);
    binder.Field("upAnimTimeScale", _upAnimTimeScale);
    binder.Field("arrivalAttackRangeMargin", _arrivalAttackRangeMargin);
    binder.Handler("OnSpawnFxEvent", &EyeOfTheVoid::OnSpawnFxEvent);
}

// The body is active while the base class sets up its skeleton, then stays hidden until the
// portal's "In" event. Clearing the cached radius makes the next stinger measure it afresh.
void EyeOfTheVoid::Init(std::shared_ptr<EnemySpawnReceipt> receipt) {
    _bodyVisualRoot->SetActive(true);
    SkeletalBoss::Init(std::move(receipt));
    _bodyVisualRoot->SetActive(false);
    _laser->Hide();
    _attack = Attack::None;
    _cachedStingerRadius = 0.f;
    BeginSpawnCutscene();
    StartRoutine(SpawnFxRoutine());
}

void EyeOfTheVoid::SetData(const TEnemy& spec) {
    SkeletalBoss::SetData(spec);
    _stingerSpec = Battlefield::FindRowByPrefab(MutatedStingerPrefabName);
    // The timer starts full, so the first throw falls due one whole interval after the cutscene.
    _spawnTimer = _spawnInterval = Skill(eEnemySkillStat::SPAWN_INTERVAL);
    _spawnArmed = false;
}

std::optional<Vec2> EyeOfTheVoid::TryGetCustomSpawnPosition() {
    const base::Rect view = CameraManager::View();
    // With a view from y -5 to 5, a boss that has a spawn point to rise to starts at 0.7, which is
    // y 2, and one without at 0.75, which is y 2.5.
    return Vec2{view.Center().x, view.min.y + view.Height() * (_spawnPointY ? _spawnEntryViewportY : _spawnYRatio)};
}

void EyeOfTheVoid::OnSpawnPositioned() {
    ComputeZigzagBoundaryPlan();
}

Routine EyeOfTheVoid::SpawnFxRoutine() {
    _spawnFx->SetActive(true);
    // Registered before the wait, so the portal is also switched off when the routine is stopped
    // early.
    co_await engine::Finally([this] { _spawnFx->SetActive(false); });
    co_await engine::Delay(kPortalSeconds);
}

void EyeOfTheVoid::OnSpawnFxEvent(const std::string& key) {
    if (key != "In" || IsDying()) return;
    _bodyVisualRoot->SetActive(true);
    _entrance = StartRoutine(Enter());
}

Routine EyeOfTheVoid::Enter() {
    co_await PlayToEnd("In");
    if (_spawnPointY) {
        Loop("Up", _upAnimTimeScale);
        const Vec2 from = Position();
        for (float elapsed = 0.f; elapsed < _riseDuration;) {
            elapsed += Time::DeltaTime();
            // The clamp makes the last step land exactly on the spawn height, even when the frame
            // overshoots the duration.
            const float t = engine::Evaluate(engine::Ease::InOutQuad, base::Clamp01(elapsed / _riseDuration));
            SetPosition({from.x, base::Lerp(from.y, *_spawnPointY, t)});
            co_await engine::NextFrame();
        }
        // The plan made at the portal measured the drop from there; the rise has changed the
        // height, so it is made again.
        ComputeZigzagBoundaryPlan();
    }
    EndSpawnCutscene();
    Loop("StonesRotation");
}

// Rounds the crossings to a whole number, at least one, and spreads the leftover drop over them. A
// drop of 9 at speed 1 with crossings of 4 seconds gives 2.25, so 2 crossings, which sink 8 by
// themselves and need 0.5 more each. A drop of 7 also gives 2 and a correction of -0.5, which
// lifts the boss at each exit.
float EyeOfTheVoid::CorrectionPerCrossing(float drop, float descentSpeed, float crossTime) {
    if (drop <= 0.f || descentSpeed <= 0.f || crossTime <= 0.f) return 0.f;
    const auto crossings = static_cast<float>(std::max(1, base::RoundToInt(drop / descentSpeed / crossTime)));
    return (drop - crossTime * descentSpeed * crossings) / crossings;
}

void EyeOfTheVoid::ComputeZigzagBoundaryPlan() {
    _yCorrectionPerCrossing = 0.f;
    _wasOutside = false;
    const TEnemyMovePattern* pattern = Facade::Spec()->TEnemyMovePattern().Get(Spec()->move_type);
    // HeightOfRange reads the dome unchecked, so the plan stops here without one and the
    // correction stays 0.
    if (!pattern || !InGameManager::Inst()->Dome()) return;

    const float across = pattern->GetArg(eEnemyMoveStat::EM_HORIZONTAL_SPEED, 5.f) * Speed() * kUnitsPerSpeed;
    const float down = pattern->GetArg(eEnemyMoveStat::EM_DESCENT_SPEED, 1.f) * Speed() * kUnitsPerSpeed;
    _screenExitMargin = pattern->GetArg(eEnemyMoveStat::EM_SCREEN_EXIT_MARGIN, 0.f);
    if (across <= 0.f) return;
    // From just outside one edge to just outside the other, the centre travels the view's width
    // plus a radius on each side.
    const float crossTime = (CameraManager::View().Width() + 2 * ColliderRadius()) / across;
    _yCorrectionPerCrossing =
        CorrectionPerCrossing(Position().y - HeightOfRange(_arrivalAttackRangeMargin), down, crossTime);
}

void EyeOfTheVoid::CheckBoundaryCrossing() {
    const base::Rect view = CameraManager::View();
    const bool isOutside = Position().x + ColliderRadius() <= view.min.x - _screenExitMargin ||
                           Position().x - ColliderRadius() >= view.max.x + _screenExitMargin;
    // The exchange lets the correction through only in the frame in which the boss goes out; it
    // must come back in before the next one counts.
    if (!std::exchange(_wasOutside, isOutside) && isOutside) GetNode()->Translate({0.f, -_yCorrectionPerCrossing});
}

void EyeOfTheVoid::UpdateEnemy() {
    if (IsOffStage()) return;
    SkeletalBoss::UpdateEnemy();
    // The dome may have struck back.
    if (IsDead()) return;
    // The bone moves with the animation, so the beam's ends are set again in every frame.
    if (_attack == Attack::Firing) _laser->SetTip(GetLaserStartPos(), RimAt(GetLaserStartPos().x));
    UpdateSpawnTimer();
}

void EyeOfTheVoid::Move() {
    const Ref<Dome> dome = InGameManager::Inst()->Dome();
    if (!dome) return;
    const Vec2 station{dome->DomeCenter().x, HeightOfRange(_arrivalAttackRangeMargin) + ColliderRadius()};
    // Only height decides between zigzag and approach. With the station at y 3, the zigzag ends
    // once the boss is at 3.05 or lower, wherever it is sideways.
    const bool isAbove = Position().y > station.y + kStationTolerance.y;
    const bool hasArrived = !isAbove && std::abs(Position().x - station.x) < kStationTolerance.x;
    UpdateAttackRangeState(hasArrived);
    if (hasArrived) return OnReachedAttackRange();

    // Leaving the station also cancels a wind-up, since OnClipComplete fires only from WindingUp.
    if (std::exchange(_attack, Attack::None) == Attack::Firing) _laser->Hide();
    Loop("Move");
    if (isAbove) {
        Step();
        CheckBoundaryCrossing();
    } else {
        SetPosition(base::MoveTowards(Position(), station, Speed() * kUnitsPerSpeed * Time::DeltaTime()));
    }
}

void EyeOfTheVoid::OnReachedAttackRange() {
    if (_attack == Attack::None) {
        _attack = Attack::WindingUp;
        // Drops a throw whose clip has started but whose "Spawn" event has not come yet.
        _spawnArmed = false;
        PlayOnce("Attack_Ready");
    } else if (_attack == Attack::Firing && IsAttackReady()) {
        Burn();
    }
}

void EyeOfTheVoid::OnClipComplete() {
    if (_attack != Attack::WindingUp) return;
    _attack = Attack::Firing;
    _laser->Show(GetLaserStartPos());
    Loop("Attack");
    // The first burn lands at once, whatever the cooldown; later ones wait for IsAttackReady.
    Burn();
}

void EyeOfTheVoid::Burn() {
    RestartAttackCooldown();
    StrikeDome(RimAt(GetLaserStartPos().x));
}

Vec2 EyeOfTheVoid::GetLaserStartPos() const {
    return Body().GetBoneWorldPosition("F");
}

// A throw that falls due off the screen waits until the eye is back.
void EyeOfTheVoid::UpdateSpawnTimer() {
    if (_spawnInterval <= 0.f) return;
    _spawnTimer -= Time::DeltaTime();
    // The timer goes on falling below zero while a throw is held back, so it starts in the first
    // frame that allows it. The lost time is not made up: the next interval starts in full from
    // there.
    if (_spawnTimer > 0.f || _attack != Attack::None || !IsStingerFullyInsideCamera()) return;
    _spawnTimer = _spawnInterval;
    _spawnArmed = true;
    PlayOnce("Spawn", kThrowTrack);
}

void EyeOfTheVoid::OnClipEvent(std::string_view key) {
    if (key != "Spawn" || IsSpawnCutscene()) return;
    // Each armed throw yields at most one stinger, however many "Spawn" events follow. With no
    // interval nothing is ever armed, and every such event in a clip throws one.
    if (std::exchange(_spawnArmed, false) || _spawnInterval <= 0.f) SpawnStinger();
}

Vec2 EyeOfTheVoid::GetStingerSpawnPos() const {
    return Body().GetBoneWorldPosition("SpawnPoint");
}

// Tests the spawn bone against the view shrunk by a fifth of the radius: 0.1 for a radius of 0.5.
// Until a first stinger has been measured the margin is 0.
bool EyeOfTheVoid::IsStingerFullyInsideCamera() const {
    const base::Rect view = CameraManager::View();
    const float margin = _cachedStingerRadius * kVisibleShare;
    return base::Rect{view.min + margin, view.max - margin}.Contains(GetStingerSpawnPos());
}

void EyeOfTheVoid::SpawnStinger() {
    // The boss has moved since the clip began, so the place is checked again. A throw that fails
    // here is spent and waits for the next interval.
    if (!IsStingerFullyInsideCamera()) return;
    const Vec2 origin = GetStingerSpawnPos();
    const Ref<Enemy> stinger = SummonExtra(_stingerSpec, origin);
    if (!stinger) return;
    const float radius = stinger->ColliderRadius();
    if (_cachedStingerRadius <= 0.f) _cachedStingerRadius = radius;

    // Angles from 0 to 180 degrees keep the throw from going downwards.
    const Vec2 upward = base::DirectionOf(engine::Engine::Random().Range(0.f, 180.f));
    Vec2 target = origin + upward * engine::Engine::Random().Range(kNearestThrow, kFarthestThrow);
    const base::Rect view = CameraManager::View();
    target.x = base::Clamp(target.x, view.min.x + radius, view.max.x - radius);
    StartRoutine(Throw(stinger, target, kThrowSeconds));
}

// Death can come before the portal has shown the body, so it is switched on for the death clip.
// Stopping the entrance keeps a running rise from moving the boss on.
void EyeOfTheVoid::OnDeathBegun() {
    _entrance.Stop();
    _bodyVisualRoot->SetActive(true);
    _laser->Hide();
    FxManager::SpawnAuto(eFx::FX_102301_Death, Position());
}

}  // namespace game
