/*
 * Turns enemy hits into lost health, heals the dome and ends the battle when it falls. Hit works
 * out the reduced amount, then a possible block, then the counterattack, and only then calls
 * TakeDamage. Changes made by hits and heals go to _health and, as the same difference, to the
 * HUD's bar, so the two must be changed together. Death plays the fall over several awaits and
 * hands over to EndDeathAnimation, either directly or through the skin's event. The skin loads in
 * the background, and the rest works without one.
 */
#include "game/battle/units/dome.h"

#include <algorithm>

#include "engine/animation/tween.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/scene/binder.h"
#include "framework/module/time_system.h"
#include "framework/utils/kiv.h"
#include "game/battle/dome/dome_hud.h"
#include "game/battle/dome/dome_skills.h"
#include "game/battle/dome/dome_skin_view.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/session/tower_spawn_manager.h"
#include "game/battle_ui/camera_manager.h"
#include "game/battle_ui/damage_text_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/enemy.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/save/pd_manager.h"
#include "game/save/player_skin.h"
#include "game/shell/resource_manager.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

using framework::kiv;

constexpr int IMMUNE_TRIGGER_PERCENT = 25;
constexpr int LOWHP_REDUCE_PERCENT = 20;
constexpr float MELEE_KNOCKBACK_FORCE = 300.f;
constexpr int kDefaultSkin = 0;

constexpr float kShakeSeconds = 0.12f;
constexpr float kDeathZoomSeconds = 1.f;
constexpr float kStatusTextSeconds = 0.5f;
/// The numbers appear inside the glass, clear of the attacker.
constexpr Vec2 kTextOffset{0.f, -0.4f};

bool RollAgainst(double percent) {
    // The comparison is strict, so a chance of 0 does not succeed even on a draw of 0, and a
    // chance above 100 always does.
    return percent > engine::Engine::Random().Range(0.f, 100.f);
}

double PlaySeconds() {
    return InGameData::Inst()->PlayTime.Seconds();
}

void ShowStatus(std::string_view key, Vec2 hitPoint) {
    DamageTextManager::CreateLocalizedStatusText(key, hitPoint + kTextOffset, kStatusTextSeconds);
}

// A load that throws ends as an empty prefab. LoadSkinAsync can then try the default skin with a
// plain test, and no exception leaves a task that nobody awaits.
engine::Task<ResourceManager::Prefab> LoadSkinPrefabSafe(int skinId) {
    try {
        co_return co_await ResourceManager::GetPrefabAsync(base::Format("DomeSkin_{0}", skinId));
    } catch (const std::exception& error) {
        kiv::LogErrorFormat("[Dome] 스킨 프리팹 로드 예외 — DomeSkin_{0}: {1}", skinId, error.what());
    }
    co_return {};
}

}  // namespace

float RimHeight(Vec2 centre, float radius, float x) {
    const float dx = x - centre.x;
    // For a radius of 5 about the origin, x = 3 gives 4. At x = 6 the difference would be
    // negative, and the floor of 0 keeps it out of the square root.
    return centre.y + std::sqrt(std::max(0.f, radius * radius - dx * dx));
}

QS_COMPONENT(Dome);

void Dome::Bind(engine::Binder& binder) {
    Acter::Bind(binder);
    binder.Link("domeCollider", _domeCollider);
    binder.Link("skinPos", _skinPos);
    binder.OptionalLink("zoneRefPoint", _zoneRefPoint);
    binder.Field("hitShakeStrength", _hitShakeStrength);
    _skills = binder.Require<DomeSkills>();
}

void Dome::Init(TowerReceiptPtr receipt) {
    Acter::Init(std::move(receipt));
    // Not awaited: health and counters below are ready at once, whether or not the skin ever
    // arrives.
    LoadSkinAsync().Forget();
    _domeCollider->SetEnabled(true);
    SettleSkin();

    _maxHealth = _health = Item(eStat::HP) + Item(eStat::FORTRESS_HP_ADD) + std::trunc(Receipt->specTower->arg_a);
    _immuneTriggered = _invincibleShown = false;
    _immuneUntilTime = 0;
    _damageImmuneCount = StatCount(eStat::FORTRESS_COUNTER_CNT);
    _skills->SetUp(this);
}

void Dome::Tick() {
    if (!Receipt) return;
    Acter::Tick();
    _skills->UpdateContactField();
    // The bar is told only when the state flips, not on every frame.
    if (IsInvincibleActive() != _invincibleShown) {
        _invincibleShown = !_invincibleShown;
        if (const Ref<HPSliderView> bar = DomeHealthBar()) bar->RefreshInvincible(_invincibleShown);
    }
    _skills->UpdateSkinSkills();
}

float Dome::DomeRadius() const {
    // Takes the collider's circle to be one unit across at scale 1, so a scale of 3 is a radius of
    // 1.5.
    return _domeCollider->GetNode()->WorldScale().y / 2;
}

Vec2 Dome::DomeCenter() const {
    return _domeCollider->Position();
}

int Dome::HpPercent() const {
    if (_maxHealth <= 0) return 0;
    // Rounding shifts the limits that are compared with this. At 24.6 percent it returns 25, which
    // does not yet trigger the low-health immunity; 24.4 returns 24 and does.
    return base::Clamp(base::RoundToInt(static_cast<float>(_health / _maxHealth * 100)), 0, 100);
}

// Hits

void Dome::Hit(Damage& damage, Vec2 hitPoint) {
    if (!IsAlive()) return;
    damage.ResetCache();
    const double amount = GetDmgReduction(damage);
    ShowImpact(hitPoint);

    // A hit already reduced to nothing skips the roll, so it does not use up a counted guard.
    const eDomeImmuneKind block = amount > 0 ? RollBlock(damage) : eDomeImmuneKind::None;
    // Runs for blocked hits too. The amount was fixed above, so nothing the counterattack does to
    // the attacker changes what this hit costs.
    CounterMelee(damage);
    _skills->TrySkinSkillTempest();

    if (block == eDomeImmuneKind::None) {
        TakeDamage(amount, hitPoint);
    } else {
        Flinch();
        ShowStatus(block == eDomeImmuneKind::Guard ? "DAMAGE_TEXT_GUARD" : "DAMAGE_TEXT_INVINCIBLE", hitPoint);
    }
}

double Dome::GetDmgReduction(Damage& damage) const {
    const double armour = Item(eStat::FORTRESS_HP_ADD, /*isMain=*/false);
    // The flat armour comes off before the percentage. A hit of 100 against armour of 20 and a
    // reduction of 25 gives 60; below 20 percent health, a further rate of 0.5 makes it 30. Armour
    // larger than the hit ends at 0, not as healing.
    double amount = (damage.Value() - armour) * (1 - Item(eStat::DOME_DMG_REDUCE_ADD) * 0.01);
    if (HpPercent() < LOWHP_REDUCE_PERCENT) amount *= 1 - GetStatRate(eStat::FORTRESS_LOWHP_DMGREDUCE);
    return std::max(0.0, amount);
}

// Invincibility stops everything, boss attacks included. Counted guards come next and also work on
// bosses, and the random guard comes last and does not. IgnoreDomeDamageGuard passes both kinds of
// guard but not invincibility.
Dome::eDomeImmuneKind Dome::RollBlock(const Damage& damage) {
    const eDomeImmuneKind kind = GetFortressImmuneKind(damage.IgnoreDomeDamageGuard);
    if (kind != eDomeImmuneKind::None || damage.IsBossAttack || damage.IgnoreDomeDamageGuard) return kind;
    return RollAgainst(Item(eStat::DOME_DMG_IMMUNE_PCT)) ? eDomeImmuneKind::Guard : eDomeImmuneKind::None;
}

// A Guard answer has already spent one count, so ask once per hit. Invincibility is tested first
// so that no counts are lost while it lasts.
Dome::eDomeImmuneKind Dome::GetFortressImmuneKind(bool ignoreGuard) {
    if (IsInvincibleActive()) return eDomeImmuneKind::Invincible;
    if (ignoreGuard || _damageImmuneCount < 1) return eDomeImmuneKind::None;

    --_damageImmuneCount;
    if (const Ref<HPSliderView> bar = DomeHealthBar()) bar->RefreshImmuneCount(_damageImmuneCount);
    return eDomeImmuneKind::Guard;
}

void Dome::CounterMelee(const Damage& damage) const {
    const Ref<Enemy> attacker = damage.SourceEnemy;
    if (attacker && attacker->IsMeleeAttackType() && RollAgainst(Item(eStat::DOME_KNOCKBACK_PCT))) {
        attacker->KnockbackUpward(MELEE_KNOCKBACK_FORCE);
    }
}

void Dome::TakeDamage(double amount, Vec2 hitPoint) {
    const Ref<HPSliderView> bar = DomeHealthBar();
    // What the shield leaves over is the real loss. Without a bar there is no shield to ask, and
    // the full amount counts.
    double lost = bar ? bar->ConsumeShield(static_cast<float>(amount)) : amount;
    // A shot still in the air cannot take back a battle that is already won.
    if (InGameManager::Inst()->IsGameEnded) lost = std::min(lost, _health - DEATH_THRESHOLD);

    // The bar moves before the revive heals: it stops at its ends, so the other order would leave it too low.
    _health -= lost;
    if (bar) bar->UpdateDomeHP(-lost);
    // Comes before AccumulateReviveDamage, so the immunity is judged on the health the hit left,
    // not on health restored afterwards.
    TryTriggerLowHpImmune();
    _skills->AccumulateReviveDamage(lost);

    // Anything under the threshold of 1 is a fall, so a remainder of 0.4 is cleared to 0 here and
    // on the bar.
    if (!IsAlive()) {
        _health = 0;
        if (bar) bar->ResetDomeHP();
        Death().Forget();
        return;
    }

    Flinch();
    // Tells a shielded hit from one that was worth nothing. If 30 is absorbed in full, the loss is
    // 0 and the block text appears; an amount of 0 shows the number 0.
    if (lost <= 0 && amount > lost) {
        ShowStatus("Buff_BLOCK", hitPoint);
    } else {
        DamageData shown(lost);
        shown.damageTextType = eDamageTextType::HIT;
        DamageTextManager::CreateDamageText(shown, hitPoint + kTextOffset);
    }
}

bool Dome::IsInvincibleActive() const {
    return PlaySeconds() < _immuneUntilTime && Item(eStat::FORTRESS_IMMUNE_SEC) > 0;
}

void Dome::TryTriggerLowHpImmune() {
    const double seconds = Item(eStat::FORTRESS_IMMUNE_SEC);
    // Works once per Init. A fatal hit does not set it off, because the dome must still be alive.
    if (_immuneTriggered || seconds <= 0 || !IsAlive() || HpPercent() >= IMMUNE_TRIGGER_PERCENT) return;
    _immuneTriggered = true;
    _immuneUntilTime = PlaySeconds() + seconds;
}

void Dome::ShowImpact(Vec2 hitPoint) const {
    if (const Ref<Node> ripple = FxManager::SpawnAuto(eFx::FX_Dome_01_Hit, DomeCenter())) {
        ripple->SetRotation(base::HeadingOf(hitPoint - DomeCenter()));
    }
}

void Dome::Flinch() {
    // Hits can come faster than a shake lasts. Stopping the old one first returns the skin to its
    // place, so the new shake does not start off-centre and leave it displaced.
    SettleSkin();
    engine::Tween::ShakeLocalPosition(_skinPos, _hitShakeStrength, kShakeSeconds);
    SoundManager::PlaySFX("SFX_Dome_Hit");
}

/// A shake that is stopped puts its node back.
void Dome::SettleSkin() {
    engine::Tween::StopAll(_skinPos);
}

// Healing

double Dome::Heal(double amount) {
    if (amount <= 0 || !IsAlive()) return 0;
    const double before = std::exchange(_health, std::min(_health + amount, _maxHealth));
    // The bar, the text and the result use the health really gained. At 95 of 100, a heal of 20
    // counts as 5, and at full health nothing is shown.
    const double added = _health - before;
    if (added > 0) {
        if (const Ref<HPSliderView> bar = DomeHealthBar()) bar->UpdateDomeHP(added);
        DamageTextManager::CreateHealText(added, Position(), eDamageTextType::HEAL_Dome);
    }
    return added;
}

void Dome::OnBattleStart() {
    _skills->SpawnMines();
}

// Needs no test for the stat, nor do the two handlers below, because Heal ignores an amount of
// zero or less.
void Dome::OnEnemyKilled() {
    Heal(Item(eStat::FORTRESS_HEAL_KILL_ADD));
}

void Dome::OnBossKilled() {
    Heal(_maxHealth * GetStatRate(eStat::FORTRESS_HEAL_BOSS_RATE));
}

void Dome::OnLevelUp() {
    Heal(_maxHealth * GetStatRate(eStat::FORTRESS_HEAL_UPGRADE_RATE));
}

// Destruction

engine::Task<> Dome::Death() {
    const Ref<BattleModeBase> mode = InGameManager::Inst()->BattleMode();
    // The battle can be left while the camera effects play. The check holds its own reference to
    // the mode and is repeated after both awaits, before members are used again.
    const auto wasLeft = [mode] { return !mode || mode->IsDisposed(); };

    SettleSkin();
    _skills->StopRevive();
    InGameManager::Inst()->MarkGameEnded();
    framework::TimeSystem::Inst()->SetTimeScale(framework::eTimeScale::BATTLE_STATE, 0);
    SoundManager::PlaySFX("SFX_DomeBreak");
    SoundManager::StopBGM();
    // The collider, like the stopped time and the ended mark, is dealt with before the first
    // await, so the fallen dome is out of play while the camera moves.
    _domeCollider->SetEnabled(false);

    co_await CameraManager::PlayEarthquakeShake();
    if (wasLeft()) co_return;
    co_await CameraManager::PlayStartZoomInOverTime(kDeathZoomSeconds);
    if (wasLeft()) co_return;

    if (_skin && _skin->CanPlayDestroy()) {
        SoundManager::PlaySFX("SFX_Dome_Death");
        _skin->PlayDestroy();
    } else {
        // With no skin, or one that cannot play its destruction, no event would come, so the
        // battle is ended from here.
        EndDeathAnimation();
    }
}

void Dome::EndDeathAnimation() {
    InGameManager::Inst()->EndGame(/*isWin=*/false, /*isExit=*/false);
    DestroySkinInstance();
    // Last, because it gives up this object; no member is used after it.
    TowerSpawnManager::Inst()->DeSpawnActer(this);
}

// The skin

engine::Task<> Dome::LoadSkinAsync() {
    // Marks the newest request. If Init runs again during a load, the counter goes from 1 to 2,
    // and the first load finds its 1 out of date and drops its prefab instead of showing a second
    // skin.
    const int token = ++_skinLoadToken;
    DestroySkinInstance();

    const int skinId = PDManager::Data().DomeSkin->GetEquippedSkinId();
    auto prefab = co_await LoadSkinPrefabSafe(skinId);
    // If the default skin was the one that failed, it is not tried a second time.
    if (!prefab && skinId != kDefaultSkin) prefab = co_await LoadSkinPrefabSafe(kDefaultSkin);
    if (token != _skinLoadToken) co_return;

    if (prefab) {
        ShowSkin(prefab.Instantiate(_skinPos), skinId);
    } else {
        kiv::LogErrorFormat("[Dome] 스킨 프리팹 로드 실패 — DomeSkin_{0} + 폴백 DomeSkin_0 모두 실패", skinId);
    }
}

void Dome::ShowSkin(Ref<Node> instance, int skinId) {
    _skinInstance = instance;
    _skinInstance->SetLocalPosition({});
    _skin = _skinInstance->GetComponent<DomeSkinView>();
    // The instance stays on screen without a view, but _skin is empty, so Death skips the skin's
    // destruction and ends the battle directly.
    if (!_skin) {
        kiv::LogErrorFormat("[Dome] DomeSkin_{0} 프리팹에 DomeSkinView 컴포넌트 없음", skinId);
        return;
    }
    _skin->PlayGenerate();
    if (const auto relay = _skin->DestroyRelay()) relay->AnimationEnded.AddListener(this, &Dome::EndDeathAnimation);
}

void Dome::DestroySkinInstance() {
    if (_skinInstance) _skinInstance->SetActive(false);
    engine::Destroy(std::exchange(_skinInstance, {}));
    // The view belongs to the instance, so both references go together. Death tests _skin before
    // using it.
    _skin = {};
}

}  // namespace game
