// An enemy's life from spawn to clean-up. Its hits, statuses, motion and attack each have a file of their own.

#include "game/enemies/enemy.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/ease.h"
#include "engine/async/wait.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/binder.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/waves/enemy_places.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/battle_ui/unit_anim_module.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/buffs/enemy_module_buff.h"
#include "game/enemies/buffs/enemy_shield_dungeon_buff.h"
#include "game/enemies/enemy_internals.h"
#include "game/enemies/enemy_module_view.h"
#include "game/enemies/enemy_move_controller.h"
#include "game/enemies/enemy_stealth_module.h"
#include "game/enemies/enemy_tint.h"
#include "game/enemies/split_fragment_group.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/spec_call.h"

namespace game {
namespace {

// Large enemies take orders 1 to 9000 and regular ones 10000 to 29999, in 20 size buckets of 1000
// orders each. Changing one of these numbers must keep the ranges apart.
constexpr int SCALE_BUCKET_COUNT = 20;
constexpr int SCALE_BUCKET_STRIDE = 1000;
constexpr int kRegularRenderOrderBase = 10'000;
constexpr int kLargeRenderOrders = 9000;
constexpr float kPopUpSeconds = 0.2f;
/// The share of the view's height that lies below the HUD.
constexpr float kClearOfHud = 0.9f;

// One counter for all enemies, held as an engine service.
struct LifeTokens {
    int64_t last = 0;
};

/// How far a regular enemy's size may differ from its template's, as a fraction.
float ScaleRange() {
    return static_cast<float>(SpecCall::Option(eOption::NORMAL_ENEMY_SCALE_RANDOM_OFFSET_RANGE)) * 0.01f;
}

// The two percentages multiply rather than add: 50 and 20 give 1.5 * 1.2 = 1.8. Two zeros give
// exactly 1, which ApplyStageModifiers relies on.
double Growth(double stagePercent, double wavePercent) {
    return (1 + stagePercent * 0.01) * (1 + wavePercent * 0.01);
}

}  // namespace

// The stealth module takes a reference to the tint. Members are built in their order of
// declaration, so _tint must be declared before _stealthModule.
Enemy::Enemy()
    : _tint(std::make_unique<EnemyTint>()),
      _buffModule(std::make_unique<EnemyModuleBuff>(*this)),
      _shieldDungeonBuff(std::make_unique<EnemyShieldDungeonBuff>(*this)),
      _statuses(std::make_unique<Statuses>()),
      _stealthModule(*_tint) {}

Enemy::Enemy(eFx deathFx) : Enemy() {
    _deathFx = deathFx;
}

// Defined here rather than in the header, since the unique_ptr members need their complete types
// to be destroyed.
Enemy::~Enemy() = default;

// The collider and the visual root may be left unlinked; Awake then looks for a collider on the
// node and uses the node itself as the root.
void Enemy::Bind(engine::Binder& binder) {
    binder.OptionalLink("collider", _collider);
    binder.OptionalLink("visualRoot", _visualRoot);
    binder.OptionalLink("shieldEffect", _shieldEffect);
    binder.OptionalLink("damageTextSpawnPos", _damageTextSpawnPos);
    binder.Field("damgageTextOffset", _damgageTextOffset);
    binder.Field("knockbackDamping", _knockbackDamping);
    binder.Field("shakeDamping", _shakeDamping);
    binder.Field("shakeIntensityMultiplier", _shakeIntensityMultiplier);
}

void Enemy::Awake() {
    // Taken before anything resizes the node. Later sizes and size buckets are worked out from
    // this scale, so it must stay the template's.
    _originalScale = GetNode()->LocalScale();
    _unitAnimModule = GetComponentInChildren<UnitAnimModule>();
    if (!_collider) _collider = GetComponent<engine::Collider>();
    // Target searches then need not look through the node's components for the enemy.
    if (_collider && _collider->GetComponent<IDamageable>() == this) _collider->SetOwner<Enemy>(this);
    if (!_visualRoot) _visualRoot = GetNode();
    _tint->AssignRenderers(*GetNode(), UseSkeletalModel());
    BindVisualRoot();
    RefreshColliderCache();
}

// Every frame of a walking enemy moves it: the test is of a field that the frame reads anyway.
void Enemy::OnMoved() {
    if (_isPlaceWatched) engine::Engine::Service<EnemyPlaces>().NoteMoved(*this);
}

void Enemy::BindVisualRoot() {
    // A new visual root brings its own sorting group, so the order already assigned is carried
    // over to it.
    const int order = _sortingGroup ? _sortingGroup->sortingOrder : 0;
    _sortingGroup = _visualRoot->GetOrAddComponent<engine::SortingGroup>();
    _sortingGroup->sortingLayer = SortingLayerName();
    _sortingGroup->sortingOrder = order;

    // The old animator must be let go first. Otherwise a replaced visual could still send its
    // events here, or an animator found again would be subscribed twice.
    if (const Ref<engine::Animator> old = _view.GetAnimator()) old->OnEvent.RemoveListener(this, &Enemy::OnAnimEvent);
    const Ref<engine::Animator> animator =
        UseSkeletalModel() ? nullptr : _visualRoot->GetComponentInChildren<engine::Animator>();
    _view.SetAnimator(animator);
    if (animator) animator->OnEvent.AddListener(this, &Enemy::OnAnimEvent);
}

// The new root must not be null. The old one is neither hidden nor removed here.
void Enemy::RebindGenerationVisual(Ref<Node> visualRoot) {
    _visualRoot = visualRoot;
    _visualRoot->SetLocalRotation(0);
    BindVisualRoot();
}

void Enemy::Init(std::shared_ptr<EnemySpawnReceipt> receipt) {
    ResetPoolState();
    // Set last, because the reset runs Clear, which drops the receipt.
    _receipt = std::move(receipt);
}

void Enemy::ResetPoolState() {
    // A battle that ends takes its enemies back without clearing them.
    Clear();
    _state = eEnemyState::PALY;
    // The pooled object is used again, but each life gets a number that no earlier one had.
    _lifeToken = ++engine::Engine::Service<LifeTokens>().last;
    _hasEnteredScreen = _didSpawnFragments = false;
    _deferredDeath.reset();
    GetNode()->SetLocalScale(_originalScale);

    _isTeleporting = false;
    _dynamicForcedMoveImmunity = eForcedMove::None;
    StopPullDash();

    _attackCooldown = _attackAnimTimer = 0;
    _wasInAttackRange = _attackCooldownInitialized = _pendingDomeAttack = false;

    SetColliderEnabled(true);
    RefreshColliderCache();
    _sortingOverridden = false;
    _sortingGroup->sortingLayer = SortingLayerName();
}

// Can run twice between two lives, once at the end of one and again from ResetPoolState, so its
// steps must tolerate an enemy that is already cleared.
void Enemy::Clear() {
    _tint->StopHitTint();
    _spawnPopUp.Stop();
    _cachedSpawnScale.reset();
    _view.Play(ePlayAni::None);

    _buffModule->Clear();
    _shieldDungeonBuff->Clear();
    ClearStatuses();
    SetShieldAmount(0);

    _deathBombOwner = {};
    _receipt.reset();
    _fragmentGroup.reset();
    OnHit.RemoveAllListeners();

    // A pop-up stopped above never gets to its ResumeMovement, so the pause is lifted here.
    _isMovementPaused = false;
    _reaction.reset();
    _domeRotationAngle.reset();
    ResetMoveFacing();
    ResetMoveState();
    SetRotation(0);
    _visualRoot->SetRotation(0);
}

// Must come before ApplyStageModifiers, whose work it would undo: it sets the health and the
// attack multiplier back to their base values.
void Enemy::SetData(const TEnemy& spec) {
    _spec = &spec;
    KeepRowDefences();
    _stageAtkMultiplier = 1;
    SetHealth(spec.hp);
    // Read back instead of copied from the row, so that the maximum matches what SetHealth stored.
    _maxHealth = Health();
    _state = eEnemyState::PALY;
    _pendingTooltipCheck = true;
    _isSpawnedExtra = false;
    InitMoveController();
    _stealthModule.ResetStealth();
    if (spec.role == eUnitRole::E_NORMAL) RandomizeSize();
}

// A range of 0.1 gives factors from 0.9 to 1.1, which become tint depths from 0 to 1; a factor of
// 1.05 gives 0.75. A range of 0 leaves no interval to interpolate over, so the depth is then fixed
// at 1.
void Enemy::RandomizeSize() {
    const float range = ScaleRange();
    const float factor = 1.f + engine::Engine::Random().Range(-range, range);
    GetNode()->SetLocalScale(_originalScale * factor);
    _tint->ApplyDepthTint(range > 0 ? base::InverseLerp(1 - range, 1 + range, factor) : 1.f);
}

void Enemy::ApplyStageModifiers(int stageAttackUp, int stageHpUp, float waveAttackUp, float waveHpUp) {
    MultiplyMaxHealth(Growth(stageHpUp, waveHpUp));
    if (const double growth = Growth(stageAttackUp, waveAttackUp); growth != 1) _stageAtkMultiplier = growth;
}

void Enemy::UpdateEnemy() {
    if (_isTeleporting) return;
    if (_pendingTooltipCheck && IsOnScreen()) NotifyBecameVisible();
    // Called for its side effect: it notes the moment when the enemy first enters the screen.
    IsTargetableOnScreen();

    if (_state == eEnemyState::PALY) {
        ReleasePullIfDue();
        if (!_isMovementPaused && !_isPulling) Move();
        // Runs during a pause or a pull as well; those hold back the movement alone.
        CheckCoolTime();
    }
    Shake();
}

void Enemy::NotifyBecameVisible() {
    // Lowered at once, so the enemy is queued one time per SetData.
    _pendingTooltipCheck = false;
    InGameManager::Inst()->AddEnemyToolTipQueue(_spec->uid);
}

eUnitRole Enemy::Type() const {
    return _spec->role;
}

// Also answers before SetData has run, when there is no row yet. Type and Skill need the row.
bool Enemy::IsMeleeAttackType() const {
    return _spec && std::ranges::count(_spec->attack_type, eUnitAttackType::Melee) > 0;
}

float Enemy::Skill(eEnemySkillStat stat) const {
    return static_cast<float>(_spec->GetSkillArg(stat, 0));
}

void Enemy::SetState(eEnemyState state) {
    // NONE asks for the state that the health implies: PALY above 0, DEATH otherwise. Other values
    // are taken as given.
    const eEnemyState byHealth = Health() > 0 ? eEnemyState::PALY : eEnemyState::DEATH;
    // Death is final, also for one that crashed in good health and thaws while it is cleared.
    if (state == eEnemyState::NONE && IsDead()) return;
    _state = state == eEnemyState::NONE ? byHealth : state;
}

void Enemy::SetColliderEnabled(bool isEnabled) {
    if (_collider) _collider->SetEnabled(isEnabled);
}

// Bounds 2 high, centred 0.5 above the position, give a radius of 1 and a bottom offset of -0.5.
// The width is not used. Without a collider the radius and the offsets are 0.
void Enemy::RefreshColliderCache() {
    const base::Rect bounds = _collider ? _collider->Bounds() : base::Rect{Position(), Position()};
    _cachedColliderRadius = bounds.Height() / 2;
    _cachedColliderLocalOffset = bounds.Center() - Position();
    _cachedColliderBottomOffset = _cachedColliderLocalOffset.y - _cachedColliderRadius;
}

// With the screen's edges at -10 and 10, the upper limit is 8. There is no lower limit, and the
// position alone counts, not the radius.
bool Enemy::IsOnScreen() const {
    const Vec2 position = Position();
    return position.y <= base::Lerp(CameraManager::screenBottomEdgeY(), CameraManager::screenTopEdgeY(), kClearOfHud) &&
           position.x >= Battlefield::LeftEdge() && position.x <= Battlefield::RightEdge();
}

// Once true, it stays true until ResetPoolState, even if the enemy is pushed off the screen again.
bool Enemy::IsTargetableOnScreen() {
    if (!_hasEnteredScreen) _hasEnteredScreen = CameraManager::IsOnScreen(Position());
    return _hasEnteredScreen;
}

// Any overlap with the view is enough, as the radius widens the test on all four sides.
bool Enemy::IsSpawnedInsideCamera() const {
    const Vec2 position = Position();
    const float radius = ColliderRadius();
    return position.x + radius > Battlefield::LeftEdge() && position.x - radius < Battlefield::RightEdge() &&
           position.y + radius > CameraManager::screenBottomEdgeY() &&
           position.y - radius < CameraManager::screenTopEdgeY();
}

// Call it when the enemy has its final size, which is remembered here while the node is shrunk to
// nothing. PlaySpawnEffect has to follow, or the enemy stays at scale 0. One that spawns outside
// the view is left as it is.
void Enemy::PrepareSpawnEffect() {
    _cachedSpawnScale.reset();
    if (!IsSpawnedInsideCamera()) return;
    _cachedSpawnScale = GetNode()->LocalScale();
    GetNode()->SetLocalScale(0.f);
}

void Enemy::PlaySpawnEffect() {
    if (!_cachedSpawnScale) return;
    FxManager::SpawnAuto(eFx::FX_EnemySpawn, Position());
    // Emptying the cached scale makes a second call do nothing.
    _spawnPopUp = StartRoutine(PopUp(*std::exchange(_cachedSpawnScale, std::nullopt)));
}

engine::Routine Enemy::PopUp(Vec2 scale) {
    PauseMovement();
    for (float elapsed = 0; elapsed < kPopUpSeconds; elapsed += Time::DeltaTime()) {
        GetNode()->SetLocalScale(scale * engine::Evaluate(engine::Ease::OutBack, elapsed / kPopUpSeconds));
        co_await engine::NextFrame();
    }
    // The easing overshoots and the loop stops at an arbitrary frame, so the exact scale is set at
    // the end.
    GetNode()->SetLocalScale(scale);
    ResumeMovement();
}

int Enemy::GetScaleBucket() const {
    const float range = ScaleRange();
    if (_originalScale.x <= 0 || range <= 0) return 0;
    // Between PrepareSpawnEffect and PlaySpawnEffect the node's scale is 0, so the remembered one
    // is used. With a range of 0.1, factors of 0.9, 1.05 and 1.1 fall into buckets 0, 14 and 19.
    const float factor = _cachedSpawnScale.value_or(GetNode()->LocalScale()).x / _originalScale.x;
    return base::RoundToInt(base::InverseLerp(1 - range, 1 + range, factor) * (SCALE_BUCKET_COUNT - 1));
}

// Spawn index 1234 in bucket 14 gives 10000 + 14000 + 234 = 24234; for an enemy without scale
// depth it gives 1235. Indices wrap round within their range, so orders can repeat but do not
// spill into the next bucket.
int Enemy::CalcRenderOrder(int spawnIndex) const {
    if (!UseScaleDepth()) return 1 + spawnIndex % kLargeRenderOrders;
    return kRegularRenderOrderBase + GetScaleBucket() * SCALE_BUCKET_STRIDE + spawnIndex % SCALE_BUCKET_STRIDE;
}

void Enemy::AssignRenderOrder(int spawnIndex) {
    // Remembered even while the sorting is overridden, since RestoreSorting works the order out
    // from it.
    _spawnIndex = spawnIndex;
    if (!_sortingOverridden) _sortingGroup->sortingOrder = CalcRenderOrder(spawnIndex);
}

void Enemy::OverrideSorting(std::string_view layerName, int order) {
    _sortingOverridden = true;
    _sortingGroup->sortingLayer = layerName;
    _sortingGroup->sortingOrder = order;
}

void Enemy::RestoreSorting() {
    // Must be lowered first, or AssignRenderOrder would leave the overriding order in place.
    _sortingOverridden = false;
    _sortingGroup->sortingLayer = SortingLayerName();
    AssignRenderOrder(_spawnIndex);
}

// An enemy that already belongs to a group hands that group on, and popupType is then ignored, so
// later generations share it. A new group is not kept here: it belongs to the caller.
std::shared_ptr<SplitFragmentGroup> Enemy::PrepareFragmentGroupForSpawning(ePopupType popupType) {
    if (_fragmentGroup) return _fragmentGroup;
    _didSpawnFragments = true;
    return std::make_shared<SplitFragmentGroup>(popupType);
}

}  // namespace game
