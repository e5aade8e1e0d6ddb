// The elites with jointed bodies. Their clips drive them: a blow lands on its clip's event, and most count as killed
// only when their death has played out.

#include <fmt/format.h>

#include <algorithm>

#include "engine/animation/ease.h"
#include "engine/animation/skeleton.h"
#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "game/battle/damage.h"
#include "game/battle/in_game_manager.h"
#include "game/battle_ui/effects/fx_components.h"
#include "game/battle_ui/fx_manager.h"
#include "game/battle_ui/unit_anim_module.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/enemy_elite.h"
#include "game/enemies/enemy_module_view.h"
#include "game/enemies/kinds/skill_parts.h"
#include "game/enemies/shots/enemy_aura_field.h"
#include "game/enemies/shots/enemy_missile.h"
#include "game/gamedata/battle_enums.h"
#include "game/projectiles/missile_base.h"

namespace game {
namespace {

using enum eEnemySkillStat;

constexpr std::string_view kMoveClip = "Move";
constexpr std::string_view kAttackClip = "Attack";
constexpr std::string_view kDeathClip = "Death";
constexpr std::string_view kRiseClip = "Move_Up";
constexpr std::string_view kWindUpClip = "AttackReady";
// The same text as kAttackClip in another role: this one is compared with the keys that clips
// raise, the other names a clip to play.
constexpr std::string_view kAttackEvent = "Attack";
constexpr std::string_view kRiseEvent = "MoveUp";

/// On a template without a skeleton it walks, strikes and dies as any other enemy does.
class SkeletalElite : public Elite<Enemy> {
public:
    explicit SkeletalElite(eFx deathFx) : Elite(deathFx) {}

    /// Refuses a template in which the kind would wait for ever.
    void Bind(engine::Binder& binder) override {
        Elite::Bind(binder);
        // Checked when the template is built, so that a missing cue shows up there and not as an
        // enemy that hangs in the middle of a fight. A template without a skeleton passes, since
        // it uses none of the clips.
        binder.WhenBuilt([this, &element = binder.GetElement()] {
            const Ref<engine::Skeleton> skeleton = GetComponentInChildren<engine::Skeleton>();
            if (!skeleton) return;
            for (const auto& [clip, event] : AwaitedCues()) {
                // A cue with an empty event asks for the clip alone, because the kind waits for
                // its end; otherwise that very clip has to raise the event.
                if (event.empty() ? skeleton->HasClip(clip) : skeleton->Raises(event, clip)) continue;
                element.Fail(fmt::format("needs the clip \"{}\", and in it the event \"{}\"", clip, event));
            }
        });
    }

    // Connects the clips to the behaviour. A clip that ends while the enemy is dying finishes the
    // death; any other end goes to OnClipComplete(). Events are dropped once it is dead, so a blow
    // cut short by death does not land.
    void Init(std::shared_ptr<EnemySpawnReceipt> receipt) override {
        Elite::Init(std::move(receipt));
        if (!UseSkeletalModel()) return;
        _unitAnimModule->Init(false);
        _unitAnimModule->OnAnimComplete = [this] { IsDying() ? FinalizeDeath() : OnClipComplete(); };
        _unitAnimModule->OnAnimEvent = [this](const std::string& key) {
            if (!IsDead()) OnClipEvent(key);
        };
        Loop(kMoveClip);
    }

    // Death in two steps: BeginDeath() opens it, and the end of the death clip calls
    // FinalizeDeath() through OnAnimComplete. Without a skeletal model no clip would ever end, so
    // it is finalized at once.
    void Death(Damage& damage) override {
        if (!BeginDeath(damage)) return;
        if (!UseSkeletalModel()) return FinalizeDeath();
        ShowHealthBar(false);
        PlayOnce(kDeathClip);
    }

protected:
    /// A clip and one of its events. No event stands for the clip's end.
    using Cue = std::pair<std::string_view, std::string_view>;

    // A kind that waits for other clips or events must override this, or Bind() cannot check them.
    virtual std::vector<Cue> AwaitedCues() const { return {{kAttackClip, kAttackEvent}, {kDeathClip, {}}}; }

    void Loop(std::string_view clip) {
        if (UseSkeletalModel()) _unitAnimModule->PlayAnimation(clip, true);
    }

    void PlayOnce(std::string_view clip, int track = 0) {
        if (UseSkeletalModel()) _unitAnimModule->PlayAnimation(clip, false, 1, track);
    }

    // Decides where walking turns into attacking. By default that is the dome itself; a kind that
    // shoots overrides it with its range.
    virtual bool HasArrived() const { return !IsAboveDome(); }

    void Move() override {
        UpdateAttackRangeState(HasArrived());
        // Without a skeletal model no event would release the blow, so the call names
        // Enemy::Attack() and thereby passes over the overrides in the kinds.
        if (IsInAttackRange()) return UseSkeletalModel() ? Attack() : Enemy::Attack();
        Loop(kMoveClip);
        View().Play(ePlayAni::Move);
        Step();
    }

    // The cooldown starts with the clip and not with the blow, so the time the clip takes to reach
    // its event is part of the attack delay. The damage comes later, through OnClipEvent() and
    // ReleaseAttack().
    void Attack() override {
        if (!IsAttackReady()) return;
        RestartAttackCooldown();
        PlayAttack();
    }

    virtual void PlayAttack() { PlayOnce(kAttackClip); }
    virtual void OnClipComplete() { Loop(kMoveClip); }

    virtual void OnClipEvent(std::string_view key) {
        if (key == kAttackEvent) ReleaseAttack();
    }

private:
    // Hands the base class the damage kept since the death began, so that the kill is settled with
    // the hit that caused it. Without a receipt there is nothing to settle.
    void FinalizeDeath() {
        if (!Receipt()) return;
        Damage killingHit = TakeDeathDamage();
        Elite::Death(killingHit);
    }
};

/// Shoots, and whenever it has lost another share of its health it stops in a field in which every enemy may evade.
class EliteMirageMoth final : public SkeletalElite {
public:
    EliteMirageMoth() : SkeletalElite(eFx::FX_Death_102) {}

    // The field goes down as soon as the moth is killed, and does not wait for the death clip.
    void Death(Damage& damage) override {
        EndField();
        SkeletalElite::Death(damage);
    }

    void Clear() override {
        EndField();
        SkeletalElite::Clear();
    }

protected:
    bool HasArrived() const override { return IsDomeWithinAttackRange(); }

    void ReleaseAttack() override {
        if (const std::optional<Vec2> dome = Battlefield::DomePosition()) {
            EnemyNonTargetMissile::Fire("Monster_Type_2", Position(), *dome - Position(), GetEffectiveAttackValue());
        }
    }

    // With 1000 maximum health and a trigger of 20 percent the threshold is 200: hits of 150 and
    // 80 make 230, which sets it off, and the count starts again from 0. A pause that is still
    // running is replaced, so the wait begins anew.
    void OnSurvivedHit(double healthLost) override {
        if (!_trigger.Add(healthLost, MaxHealth() * Skill(AVOID_FIELD_TRIGGER_PCT) / 100)) return;
        _fieldPause.Stop();
        _fieldPause = StartRoutine(TriggerAvoidField());
    }

private:
    // Stands still for as long as the field lasts. A field that is still up has its duration
    // refreshed, so that two of them do not overlap.
    engine::Routine TriggerAvoidField() {
        const EnemyAuraField::Settings settings{Skill(AVOID_FIELD_RADIUS), Skill(AURA_VIEW_SCALE),
                                                Skill(AVOID_FIELD_TICK), Skill(AVOID_FIELD_DURATION)};
        if (_avoidField) {
            _avoidField->RefreshDuration();
        } else {
            _avoidField = EnemyAuraField::Raise("MirageAvoidField", Position(), settings, {});
        }
        PauseMovement();
        co_await engine::Delay(settings.duration);
        ResumeMovement();
    }

    // Called from both Death() and Clear(). Health lost so far no longer counts towards the next
    // field, and the stopped routine will not resume movement later on.
    void EndField() {
        _trigger.Reset();
        _fieldPause.Stop();
        if (_avoidField) _avoidField->DespawnNow();
    }

    DamageTrigger _trigger;
    engine::RoutineHandle _fieldPause;
    engine::SpawnRef<EnemyAuraField> _avoidField;
};

/// Whenever it has lost another share of its health it stops to heal every enemy around it, itself included.
class EliteRejuvenationStar final : public SkeletalElite {
public:
    EliteRejuvenationStar() : SkeletalElite(eFx::FX_Death_104) {}

    eForcedMove ForcedMoveImmunity() const override { return eForcedMove::Teleport; }

    void SetData(const TEnemy& spec) override {
        SkeletalElite::SetData(spec);
        _trigger.Reset();
    }

    void Death(Damage& damage) override {
        // Stopped before the death clip starts: the routine would otherwise go on healing, and at
        // its end loop the walk over the dying body.
        _rejuvenation.Stop();
        SkeletalElite::Death(damage);
    }

protected:
    // While it heals it neither walks nor attacks, as both start from here.
    void Move() override {
        if (!_rejuvenation.IsRunning()) SkeletalElite::Move();
    }

    void OnSurvivedHit(double healthLost) override {
        // Returns before the trigger is fed, so health lost during the healing does not count
        // towards the next one.
        if (_rejuvenation.IsRunning()) return;
        if (_trigger.Add(healthLost, MaxHealth() * Skill(DAMAGE_TRIGGER_PCT) / 100)) {
            _rejuvenation = StartRoutine(HealTickRoutine());
        }
    }

    // Attack events mean two things here. During the healing they just show its effect, scaled to
    // the radius, while the health itself comes from the ticks of HealTickRoutine(); otherwise
    // they are the blow against the dome.
    void ReleaseAttack() override {
        if (_rejuvenation.IsRunning()) {
            FxManager::SpawnAuto(eFx::FX_104205_Heal, Position())->SetLocalScale(Skill(DETECT_RADIUS));
        } else {
            FxManager::SpawnAuto(eFx::FX_104205_Attack, Position());
            DealDomeDamage();
        }
    }

    // The heal clip may end before the last tick. The routine returns to the walk by itself, so
    // nothing is played here until then.
    void OnClipComplete() override {
        if (!_rejuvenation.IsRunning()) Loop(kMoveClip);
    }

private:
    engine::Routine HealTickRoutine() {
        PlayOnce("Heal");
        const float tick = Skill(TICK_INTERVAL);
        // A duration of 3 with an interval of 0.5 gives 6 ticks, and a heal of 30 percent is then
        // handed out as 5 percent of the target's maximum health per tick. The lower bound on the
        // interval prevents a division by zero, and there is at least one tick.
        const int ticks = std::max(1, base::FloorToInt(Skill(AURA_DURATION) / std::max(tick, 0.0001f)));
        for (int done = 0; done < ticks; ++done) {
            co_await engine::Delay(tick);
            // Looked up afresh on each tick: an enemy that comes into the radius late gets the
            // remaining shares, and one that leaves gets no more.
            for (const Ref<Enemy>& enemy : Battlefield::EnemiesWithin(Position(), Skill(DETECT_RADIUS))) {
                enemy->Heal(enemy->MaxHealth() * Skill(HEAL_PCT) / 100 / ticks);
            }
        }
        Loop(kMoveClip);
    }

    DamageTrigger _trigger;
    engine::RoutineHandle _rejuvenation;
};

/// Strikes, now and then with ink that weakens all the player's units, and jets away after every strike.
class EliteMutatedSquid final : public SkeletalElite {
public:
    EliteMutatedSquid() : SkeletalElite(eFx::FX_Death_105) {}

    void SetData(const TEnemy& spec) override {
        SkeletalElite::SetData(spec);
        _phase = Phase::Walking;
        _inkCooldown = 0;
    }

    void UpdateEnemy() override {
        SkeletalElite::UpdateEnemy();
        // Runs on below zero; SprayInk() is due at zero or less and sets it again. As it starts at
        // 0, the first strike already sprays.
        if (State() == eEnemyState::PALY) _inkCooldown -= Time::DeltaTime();
    }

protected:
    // The rise event is needed because it alone leads out of MovingUp; without it the squid would
    // hang there.
    std::vector<Cue> AwaitedCues() const override {
        return {{kAttackClip, kAttackEvent}, {kDeathClip, {}}, {kRiseClip, kRiseEvent}};
    }

    // In the phases Attacking and MovingUp it does nothing, and the clips lead on. Without a
    // skeletal model PlayAttack() is never reached, so the phase stays Walking.
    void Move() override {
        if (_phase == Phase::Walking) {
            SkeletalElite::Move();
        } else if (_phase == Phase::Retreating) {
            Retreat();
        }
    }

    void PlayAttack() override {
        _phase = Phase::Attacking;
        PlayOnce(kAttackClip);
    }

    void ReleaseAttack() override {
        DealDomeDamage();
        if (_inkCooldown <= 0) SprayInk();
    }

    void OnClipComplete() override {
        // Lets just the end of the strike through. The end of the rise clip needs no answer,
        // because Retreat() finishes on its own timer.
        if (_phase != Phase::Attacking) return;
        _phase = Phase::MovingUp;
        PlayOnce(kRiseClip);
    }

    // The retreat is timed to end with the clip: if the event comes 0.4 seconds into a clip of
    // 1.2, the way up takes 0.8. The minimum keeps Retreat() from dividing by zero.
    void OnClipEvent(std::string_view key) override {
        if (key != kRiseEvent) return SkeletalElite::OnClipEvent(key);
        _phase = Phase::Retreating;
        _retreatStartY = Position().y;
        _retreatElapsed = 0;
        _retreatDuration = std::max(_unitAnimModule->GetRemainingTime(0), 0.01f);
    }

private:
    enum class Phase { Walking, Attacking, MovingUp, Retreating };

    // The weakening and the cooldown do not depend on the dome; it is needed just as the place for
    // the effect.
    void SprayInk() {
        _inkCooldown = Skill(SKILL_COOLDOWN);
        InGameManager::Inst()->RegisterAtkReduceDebuff(Skill(INK_ATK_REDUCE_PCT), Skill(SKILL_DURATION));
        if (const std::optional<Vec2> dome = Battlefield::DomePosition()) {
            FxManager::Spawn(eFx::FX_105204_DebuffSkill, *dome)
                ->GetComponent<Fx105204DebuffController>()
                ->Play(Skill(SKILL_DURATION));
        }
    }

    void Retreat() {
        _retreatElapsed += Time::DeltaTime();
        const float risen =
            engine::Evaluate(engine::Ease::InOutCubic, base::Clamp01(_retreatElapsed / _retreatDuration));
        // Computed from the starting height and not added up, so frame times cause no drift. From
        // height 1 with a retreat of 2, half the time gives height 2, and the clamp makes the last
        // step end at exactly 3. The x is read anew, so a push to the side is kept.
        SetPositionWithReaction({Position().x, _retreatStartY + Skill(RETREAT_HEIGHT) * risen});
        if (_retreatElapsed < _retreatDuration) return;
        _phase = Phase::Walking;
        // The range state dates from before the strike, since SkeletalElite::Move() did not run in
        // the meantime. It is cleared here so that the squid starts its walk out of range.
        UpdateAttackRangeState(false);
        Loop(kMoveClip);
    }

    Phase _phase = Phase::Walking;
    float _inkCooldown = 0;
    float _retreatStartY = 0;
    float _retreatElapsed = 0;
    float _retreatDuration = 0;
};

/// Heals itself with every strike.
class Pathogenic final : public SkeletalElite {
public:
    Pathogenic() : SkeletalElite(eFx::FX_Death_104) {}

protected:
    /// Over its walk, which goes on.
    void PlayAttack() override { PlayOnce(kAttackClip, 1); }

    // The heal is a share of its own maximum health, whatever the blow does to the dome: 10
    // percent of 1000 gives 100 per strike.
    void ReleaseAttack() override {
        DealDomeDamage();
        Heal(MaxHealth() * Skill(LIFESTEAL_PCT) / 100);
    }
};

/// Nothing pierces it. At the dome it rears up once and then hammers away, until it is pushed off.
class EliteArmoredInsect final : public SkeletalElite {
public:
    EliteArmoredInsect() : SkeletalElite(eFx::FX_Death_102) {}

    void SetData(const TEnemy& spec) override {
        SkeletalElite::SetData(spec);
        _stance = Stance::Walking;
    }

    void Hit(Damage& damage, Vec2 hitPoint) override {
        SkeletalElite::Hit(damage, hitPoint);
        // Done after the hit has been dealt, so this enemy still takes the damage. Damage that
        // comes from no missile has none to exhaust.
        if (damage.Missile) damage.Missile->ExhaustPierce();
    }

    /// It has no death to play.
    void Death(Damage& damage) override { Enemy::Death(damage); }

protected:
    // The end of the wind-up is the one cue it depends on: it leads to Hammering. The blows follow
    // the cooldown and the death plays no clip.
    std::vector<Cue> AwaitedCues() const override { return {{kWindUpClip, {}}}; }

    void Move() override {
        // Pushed back above the dome, it has to rear up again. If that happens during the wind-up,
        // the end of that clip finds another stance and strikes no blow.
        if (IsAboveDome()) _stance = Stance::Walking;
        SkeletalElite::Move();
    }

    // The wind-up starts without regard to the cooldown, and until it ends further calls do
    // nothing. Later blows wait for the cooldown.
    void Attack() override {
        if (_stance == Stance::Walking) {
            _stance = Stance::WindingUp;
            PlayOnce(kWindUpClip);
        } else if (_stance == Stance::Hammering && IsAttackReady()) {
            Strike();
        }
    }

    // The first blow falls right at the end of the wind-up. Once it hammers, later clip ends are
    // ignored, so the looping attack clip is left alone.
    void OnClipComplete() override {
        if (_stance != Stance::WindingUp) return;
        _stance = Stance::Hammering;
        Strike();
    }

private:
    enum class Stance { Walking, WindingUp, Hammering };

    // The damage is dealt directly and not on a clip event, so the rhythm of the blows is that of
    // the cooldown, even if the clip loops at another pace.
    void Strike() {
        Loop(kAttackClip);
        RestartAttackCooldown();
        DealDomeDamage();
    }

    Stance _stance = Stance::Walking;
};

QS_COMPONENT(EliteMirageMoth);
QS_COMPONENT(EliteRejuvenationStar);
QS_COMPONENT(EliteMutatedSquid);
QS_COMPONENT(Pathogenic);
QS_COMPONENT(EliteArmoredInsect);

}  // namespace
}  // namespace game
