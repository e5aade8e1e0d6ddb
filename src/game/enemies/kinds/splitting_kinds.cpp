// The kinds that break into smaller ones of themselves when they die. Fragments earn nothing, and an elite's card
// waits for the last of them.

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/animation/ease.h"
#include "engine/async/wait.h"
#include "engine/physics/collider.h"
#include "engine/scene/binder.h"
#include "game/battle/damage.h"
#include "game/battle_ui/fx_manager.h"
#include "game/enemies/battlefield.h"
#include "game/enemies/enemy_elite.h"
#include "game/enemies/enemy_elite_hp_slider.h"
#include "game/enemies/enemy_module_view.h"
#include "game/enemies/enemy_move_controller.h"
#include "game/enemies/kinds/shooter.h"
#include "game/enemies/split_fragment_group.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/shell/popups/popup_type.h"

namespace game {
namespace {

using enum eEnemySkillStat;
using engine::Ease;

// One full turn over the whole hop, in step with the way to the side.
constexpr float SplitRotateAngle = -360.f;
// Height of the top of the hop above its start.
constexpr float SplitArcPeakY = 0.4f;
/// The share of a hop that is spent rising.
constexpr float SplitArcUpRatio = 0.25f;

/// Makes a fragment of a fresh enemy of the parent's row. It gets the fragment's number, from 0, and its free place.
using ShapeFragment = std::function<void(Ref<Enemy> fragment, int index, Vec2 place)>;

/// An elite's fragments start inside the screen and clear of the dome.
Vec2 SplitOrigin(const Enemy& parent) {
    const Vec2 position = parent.Position();
    if (!parent.IsElite()) return position;
    const float radius = parent.ColliderRadius();
    // The whole body has to fit: with the left edge at -3 and a radius of 0.5, an x of -2.9
    // becomes -2.5. The rim height is then taken at this corrected x, so the clamp has to come
    // first.
    const float x = base::Clamp(position.x, Battlefield::LeftEdge() + radius, Battlefield::RightEdge() - radius);
    return {x, std::max(position.y, Battlefield::RimY(x) + radius)};
}

/// Their places go left, right, farther left and so on, `spacing` offsets apart. One without a free place is skipped.
void SpawnFragments(Enemy& parent, const ShapeFragment& shape, float spacing = 1.f) {
    const TEnemy& row = *parent.Spec();
    const auto offset = static_cast<float>(row.GetSkillArg(FRAGMENT_OFFSET, 0));
    const Vec2 origin = SplitOrigin(parent);
    std::shared_ptr<SplitFragmentGroup> group;

    for (int index = 0; index < base::SaturateCast<int>(row.GetSkillArg(SPLIT_COUNT, 0)); ++index) {
        // Numbers 0, 1, 2, 3 give one step left, one right, two left, two right. A skipped
        // fragment still uses up its number, so the others keep their places.
        const Vec2 away = (index % 2 == 0 ? base::kLeft : base::kRight) * static_cast<float>(index / 2 + 1);
        const std::optional<Vec2> place =
            EnemySplitHelper::TryFindValidSpawnPos(origin + away * offset * spacing, offset);
        // The fragment appears at the origin and not at its place; the shape callback takes it
        // there, by a hop or at once.
        const Ref<Enemy> fragment = place ? Battlefield::SpawnEnemy(row, origin) : nullptr;
        if (!fragment) continue;

        if (parent.IsElite()) {
            // Created with the first fragment that really appears, so a parent that finds no room
            // for any prepares no group. All later fragments share it.
            if (!group) group = parent.PrepareFragmentGroupForSpawning(ePopupType::ABILITY_BOSS_CARD_CHOICE);
            group->RegisterNewFragments(1);
            fragment->SetFragmentGroup(group);
        }
        // Has to come before the shape callback, which may replace this multiplier with a reduced
        // one.
        fragment->InheritStageAtkMultiplier(parent.StageAtkMultiplier());
        shape(fragment, index, *place);
        // The callback changes the fragment's scale, so the cached collider is brought up to date
        // before the fragment is registered.
        fragment->RefreshColliderCache();
        Battlefield::RegisterExtra(fragment);
    }
}

/// Gives a fragment its size, and what the row's decay leaves of its parent's health and attack.
void Diminish(Enemy& fragment, const Enemy& parent) {
    const TEnemy& row = *parent.Spec();
    // Sets the scale outright, without regard to the parent's own.
    fragment.GetNode()->SetLocalScale(static_cast<float>(row.GetSkillArg(FRAGMENT_SCALE, 0)));
    const auto decay = static_cast<float>(row.GetSkillArg(SPLIT_STAT_DECAY, 0));
    // Without decay the fragment keeps the health it was spawned with and the multiplier it has
    // inherited.
    if (decay <= 0) return;
    const float left = std::max(0.f, 1.f - decay);
    // Measured by the parent's maximum health, as it has been killed by now. With a decay of 0.4,
    // a parent of 1000 health and multiplier 2 leaves 600 and 1.2. A decay above 1 counts as 1.
    fragment.ResetHealth(left * parent.MaxHealth());
    fragment.InheritStageAtkMultiplier(left * parent.StageAtkMultiplier());
}

/// A somersault to the side, which ends at the height where it began.
engine::Routine Hop(Ref<Enemy> fragment, float targetX, float duration, Ease fallEase) {
    const Vec2 start = fragment->Position();
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        const float t = elapsed / duration;
        const float across = engine::Evaluate(Ease::OutCubic, t);
        // Rises during the first quarter and falls for the rest. At t = 0.125 the rise is half
        // through, which OutQuad turns into 0.75, or 0.3 above the start; at t = 0.25 the top of
        // 0.4 is reached.
        const float height = t < SplitArcUpRatio
                                 ? engine::Evaluate(Ease::OutQuad, t / SplitArcUpRatio)
                                 : 1.f - engine::Evaluate(fallEase, base::InverseLerp(SplitArcUpRatio, 1, t));
        fragment->SetPositionWithReaction({base::Lerp(start.x, targetX, across), start.y + SplitArcPeakY * height});
        fragment->VisualRoot()->SetLocalRotation(SplitRotateAngle * across);
        co_await engine::NextFrame();
    }
    // The loop stops short of t = 1, so the exact end is set here and the turn is taken back. With
    // a duration of 0 this is all that happens.
    fragment->SetPositionWithReaction({targetX, start.y});
    fragment->VisualRoot()->SetLocalRotation(0);
}

// An index past the end switches all of them off, which Shatterstar uses to hide its tails.
void ActivateOnly(const std::vector<Ref<Node>>& nodes, size_t index) {
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->SetActive(i == index);
}

/// Crashes into the dome whole, or is shot into shards that hop aside and fall on.
class Shatterstar : public Enemy {
public:
    Shatterstar() : Enemy(eFx::FX_Death_101) {}

    void Bind(engine::Binder& binder) override {
        Enemy::Bind(binder);
        binder.Link("facingRoot", _facingRoot);
        binder.Link("bodyVisuals", _bodyVisuals);
        binder.Link("tailImages", _tailImages);
    }

    void SetData(const TEnemy& spec) override {
        // A hop left over from before would go on moving the star after it has been set up anew.
        _splitMove.Stop();
        Enemy::SetData(spec);
        _visualIndex = 0;
        ActivateOnly(_bodyVisuals, 0);
        ActivateOnly(_tailImages, 0);
    }

    void Death(Damage& damage) override {
        const bool wasShotDown = static_cast<bool>(damage.Acter);
        // Splits just as the whole star, which is index 0, and when the damage names an Acter.
        // Shards have a higher index, so they do not split again.
        if (_visualIndex == 0 && wasShotDown) {
            SpawnFragments(*this, [this](Ref<Enemy> fragment, int index, Vec2 place) {
                Diminish(*fragment, *this);
                // Index 0 belongs to the whole star, so fragment 0 takes body 1. The list of
                // bodies therefore needs one entry more than the split count, or the last shards
                // would show no body.
                fragment.As<Shatterstar>()->SetFragment(static_cast<size_t>(index) + 1, place);
            });
        }
        // Comes after the split, because the fragments are shaped from this star's position,
        // health and multiplier.
        Enemy::Death(damage);
    }

protected:
    void Move() override {
        // During the hop the routine sets the position, and a step from here would work against
        // it.
        if (_splitMove.IsRunning()) return;
        TrailBehind(*_facingRoot);
        Enemy::Move();
    }

    void Attack() override { Crash(Weakness(SkillRate(MAX_DMG_REDUCTION))); }

private:
    static constexpr float SplitMoveDuration = 1.2f;

    // Must follow SetData(), which would put the index back to 0 and stop the hop.
    void SetFragment(size_t visualIndex, Vec2 place) {
        _visualIndex = visualIndex;
        ActivateOnly(_bodyVisuals, visualIndex);
        _splitMove = StartRoutine(SplitMove(place.x));
    }

    // The tail and the health bar stay hidden while the shard turns over, and come back when
    // Move() takes over again.
    engine::Routine SplitMove(float targetX) {
        ActivateOnly(_tailImages, _tailImages.size());
        ShowHealthBar(false);
        co_await Hop(this, targetX, SplitMoveDuration, Ease::OutQuad);
        ActivateOnly(_tailImages, _visualIndex);
        ShowHealthBar(true);
    }

    Ref<Node> _facingRoot;
    /// The whole star, then one for each fragment.
    std::vector<Ref<Node>> _bodyVisuals;
    // Uses the same index as the bodies.
    std::vector<Ref<Node>> _tailImages;
    size_t _visualIndex = 0;
    engine::RoutineHandle _splitMove;
};

/// Leaves its young behind, which drop straight down.
class MutatedStinger : public Enemy {
public:
    MutatedStinger() : Enemy(eFx::FX_Death_102) {}

    void Bind(engine::Binder& binder) override {
        Enemy::Bind(binder);
        binder.Link("generations", _generations);
    }

    void SetData(const TEnemy& spec) override {
        // The first body is active and bound before the base class sets up the enemy, so a stinger
        // that last served as young starts whole again.
        ApplyGeneration(0);
        Enemy::SetData(spec);
    }

    void Death(Damage& damage) override {
        // Young are generation 1 and leave none of their own.
        if (_generation == 0) {
            SpawnFragments(*this, [this](Ref<Enemy> fragment, int, Vec2 place) {
                Diminish(*fragment, *this);
                // Put straight on its place, without a hop. This has to happen before
                // SetFragment() starts the straight descent.
                fragment->SetPosition(place);
                fragment.As<MutatedStinger>()->SetFragment();
            });
        }
        Enemy::Death(damage);
    }

private:
    void SetFragment() {
        ApplyGeneration(1);
        MoveController().InitStraight();
    }

    void ApplyGeneration(size_t generation) {
        _generation = generation;
        ActivateOnly(_generations, generation);
        // Each body has its own animator, so switching the node on is not enough. A generation
        // without a body throws here.
        RebindGenerationVisual(_generations.at(generation));
    }

    /// The two bodies, each with its own animator.
    std::vector<Ref<Node>> _generations;
    size_t _generation = 0;
};

/// Fights in three generations. The first two shoot and split; the last one crashes into the dome.
class EliteAlienGolem final : public Elite<Shooter> {
public:
    EliteAlienGolem() : Elite("EliteAlienGolem_Missile", eFx::FX_Death_101) {}

    void Bind(engine::Binder& binder) override {
        Elite::Bind(binder);
        binder.Link("generationVisuals", _generationVisuals);
        binder.Field("colliderRadius", _colliderRadius);
        binder.Field("hpSliderPosY", _hpSliderPosY);
    }

    void SetData(const TEnemy& spec) override {
        _splitMove.Stop();
        // Also restores the radius and the bar height of the first generation, which a golem
        // reused after being a fragment would otherwise lack.
        SetGeneration(0);
        Elite::SetData(spec);
    }

    void Death(Damage& damage) override {
        // Generations 0 and 1 split, and a split count below 1 turns that off.
        const bool splits = _generation < MaxGeneration && Skill(SPLIT_COUNT) >= 1;
        if (splits) {
            const auto shape = [this](Ref<Enemy> fragment, int, Vec2 place) {
                fragment.As<EliteAlienGolem>()->BecomeFragmentOf(*this, place);
            };
            // The spacing halves with each generation: the divisor is 1 for the first split and 2
            // for the second, so the smaller golems land closer together.
            SpawnFragments(*this, shape, 1.f / static_cast<float>(1 << _generation));
        }
        // Set on both paths, and before the base class's death, so that no earlier choice lingers.
        _deathFx = splits ? eFx::FX_Split_101204 : eFx::FX_Death_101;
        Elite::Death(damage);
    }

protected:
    void Move() override {
        if (_splitMove.IsRunning()) return;
        // Earlier generations stop at their range like any shooter. The last one walks on down to
        // the dome and crashes.
        if (_generation < MaxGeneration) return Elite::Move();
        if (!IsAboveDome()) return Crash(AttackFactor());
        View().Play(ePlayAni::Move);
        Step();
    }

    // The loss per generation sits in AttackFactor(), while the stage multiplier is inherited
    // undiminished. Reducing that as well, as Diminish() does, would count the decay twice.
    double MissileDamage() const override { return AttackFactor() * StageAtkMultiplier() * Spec()->attack; }

private:
    // Counted from 0, so there are three generations, and the last does not split.
    static constexpr size_t MaxGeneration = 2;
    static constexpr float SplitMoveDuration = 2.f;

    /// What each generation keeps of the last one's health and attack.
    float Heritage() const { return 1.f - std::max(0.f, Skill(SPLIT_STAT_DECAY)); }

    // With a decay of 0.5 the generations keep 1, 0.5 and 0.25 of the attack, before the weakness
    // is applied.
    float AttackFactor() const {
        return std::pow(Heritage(), static_cast<float>(_generation)) * Weakness(SkillRate(MAX_DMG_REDUCTION));
    }

    // Scale and health build on the parent's, so they shrink with every split: a decay of 0.5
    // turns 1000 health into 500 and then 250. The scale is set before SetGeneration(), which
    // refreshes the collider cache.
    void BecomeFragmentOf(const EliteAlienGolem& parent, Vec2 place) {
        GetNode()->SetLocalScale(parent.GetNode()->LocalScale() * Skill(FRAGMENT_SCALE));
        SetGeneration(parent._generation + 1);
        if (Heritage() < 1) ResetHealth(Heritage() * parent.MaxHealth());
        _splitMove = StartRoutine(Hop(this, place.x, SplitMoveDuration, Ease::InQuad));
    }

    // The lists for radius and bar height need an entry for each generation, as a missing one
    // throws. The cache is refreshed after the new radius is set, or it would keep the old one.
    void SetGeneration(size_t generation) {
        _generation = generation;
        ActivateOnly(_generationVisuals, generation);
        _collider.As<engine::CircleCollider>()->SetRadius(_colliderRadius.at(generation));
        RefreshColliderCache();
        _hpSlider->GetNode()->SetLocalPosition({0, _hpSliderPosY.at(generation)});
    }

    // One of each for every generation.
    std::vector<Ref<Node>> _generationVisuals;
    std::vector<float> _colliderRadius;
    std::vector<float> _hpSliderPosY;

    size_t _generation = 0;
    engine::RoutineHandle _splitMove;
};

QS_ENEMY_TWINS(Shatterstar);
QS_ENEMY_TWINS(MutatedStinger);
QS_COMPONENT(EliteAlienGolem);

}  // namespace
}  // namespace game
