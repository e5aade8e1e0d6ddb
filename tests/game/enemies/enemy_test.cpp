/*
 * Checks what enemies of different kinds share: walking and striking, shields, hits and their
 * tint, resistances, stealth, slows, buffs, pooling and the searches for a target. The tests read
 * results off the enemy after stepping the engine, and some read them with no step between, to
 * show that a change counts within the same frame. Enemies are reused from a pool, so several
 * tests follow one object into its next life. The second half puts the shield dungeon's buffs on a
 * plain beetle and compares its health, speed or stealth with worked numbers.
 */
#include "game/enemies/enemy_fixture.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/pool.h"
#include "engine/ui/text.h"
#include "game/enemies/buffs/enemy_shield_dungeon_buff.h"
#include "game/gamedata/rows/stage_rows.h"

namespace game {
namespace {

using enum eBuff;
using State = Enemy::eEnemyState;

TEST_F(EnemyTest, WalksToTheDomeAndStrikesOncePerDelay) {
    const Ref<Enemy> beetle = Spawn(kBeetle, {0, 1});
    Run(1);
    EXPECT_NEAR(beetle->Position().y, 0, 0.02);

    // Bonuses to the same value multiply: health becomes 1000 * 1.5 * 1.2 = 1800, and attack 100 *
    // 1.1 * 1.05 = 115.5.
    beetle->ApplyStageModifiers(10, 50, 5, 20);
    EXPECT_DOUBLE_EQ(beetle->MaxHealth(), 1800);
    PutOnDome(beetle);
    Run(1.9);
    EXPECT_EQ(DomeLoss(), 0);
    // That makes 4.7 s at the dome. With a delay of 2 s the strikes fall at about 2 s and 4 s, so
    // exactly two have landed.
    Run(2.8);
    EXPECT_NEAR(DomeLoss(), 2 * 115.5, 0.01);
}

TEST_F(EnemyTest, AShieldTakesTheHitFirst) {
    const Ref<Enemy> enemy = Spawn(kBeetle);
    std::vector<double> losses;
    // The listener hears only of health lost. The hit of 20 stays in the shield and is not
    // reported; the hit of 60 uses up the last 30 of the shield and reports the other 30.
    enemy->OnHit.AddListener([&](double lost) { losses.push_back(lost); });
    enemy->GrantShield(50);
    Strike(enemy, 20);
    Strike(enemy, 60);
    EXPECT_EQ(losses, std::vector<double>{30});
    EXPECT_EQ(enemy->Health(), 970);
    EXPECT_EQ(enemy->ShieldAmount(), 0);
}

// The word of a hit that does not land is looked up only as it goes on the field, and reads in the player's language.
TEST_F(EnemyTest, AnEvadedHitShowsItsWord) {
    const Ref<Enemy> enemy = Spawn(kBeetle);
    // A rate of 100 leaves nothing to chance.
    enemy->AddBuffStat(eStat::EVASION_RATE, 100, "test");
    Strike(enemy, 20);
    EXPECT_EQ(enemy->Health(), 1000);
    Run(0.02);
    const std::vector<Ref<Node>> texts = engine::Pool::Get("DAMAGE_TEXT").Spawned();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->GetComponentInChildren<engine::Text>()->GetText(), "Miss");
}

// The body turns red and lit at a hit, fades, and comes back to exactly its own colours; a hit while it fades lights it
// up again, and the alpha stays the animations' throughout. A beetle's few parts and a golem's many are kept apart.
TEST_F(EnemyTest, AHitTintsTheBodyWhichFadesBackToItsOwnColours) {
    for (const EnemyUid kind : {kBeetle, kGolem}) {
        SCOPED_TRACE(kind);
        const Ref<Enemy> enemy = Spawn(kind);
        auto body = enemy->GetComponentsInChildren<engine::SpriteRenderer>(engine::Search::IncludeInactive);
        // Additive parts are left out, as the expectations below hold only for the ordinary ones.
        std::erase_if(body, [](const auto& part) { return part->additive; });
        ASSERT_FALSE(body.empty());
        // The colours are noted before the first hit, while they are still the part's own;
        // everything later is compared with them.
        std::vector<Color> own;
        for (const auto& part : body) own.push_back(part->color);
        const auto expectEach = [&](auto expectation) {
            for (size_t i = 0; i < body.size(); ++i) expectation(*body[i], own[i]);
        };

        Strike(enemy, 1);
        expectEach([](const engine::SpriteRenderer& part, Color mine) {
            EXPECT_NEAR(part.color.g, 0.2f, 1e-5f);
            EXPECT_EQ(part.color.a, mine.a);
            EXPECT_GT(part.flash.a, 0);
        });
        Run(0.03);
        expectEach([](const engine::SpriteRenderer& part, Color) { EXPECT_GT(part.flash.a, 0); });
        Run(0.07);
        expectEach([](const engine::SpriteRenderer& part, Color mine) {
            EXPECT_EQ(part.flash.a, 0);
            // A part whose own green is close to the tint's 0.2 could not show that it is fading
            // back, so only the greener ones are asked.
            if (mine.g > 0.3f) EXPECT_GT(part.color.g, 0.2f);
        });
        // This hit comes 0.1 s after the first, while the colour is still on its way back. If the
        // enemy took the half-faded colour for its own here, the last check would find the body
        // tinted for good.
        Strike(enemy, 1);
        Run(0.02);
        expectEach([](const engine::SpriteRenderer& part, Color) {
            EXPECT_NEAR(part.color.g, 0.2f, 1e-5f);
            EXPECT_GT(part.flash.a, 0);
        });
        Run(0.5);
        expectEach([](const engine::SpriteRenderer& part, Color mine) {
            EXPECT_EQ(part.color, mine);
            EXPECT_EQ(part.flash.a, 0);
        });
    }
}

TEST_F(EnemyTest, ResistancesOfRowAndBuffsEachStopAtNinetyPercent) {
    const struct {
        int row;
        double buff, factor;
    } cases[] = {{0, 0, 1}, {25, 0, 1.25}, {-30, 50, 0.35}, {-95, 120, 0.01}};
    // The row and the buff count with opposite signs, and their factors multiply. A row of -30
    // with a buff of 50 gives 0.7 * 0.5 = 0.35. For -95 and 120 each is held at 90 first, so 0.1 *
    // 0.1 = 0.01 is left; without the limits the buff would turn damage negative.
    for (const auto& [rowChange, buff, factor] : cases) {
        TEnemy& row = Row(kBeetle);
        row.SimpleStats[eStat::ICE_DEF_RATE] = static_cast<float>(rowChange);
        const Ref<Enemy> enemy = Spawn(row, {0, -4.9f});  // below the distance zones
        enemy->AddBuffStat(eStat::ICE_DEF_RATE, buff, "test");
        Damage ice(Hero(), {}, 1, eAttackType::IMPACT, 0, eElement::ICE);
        EXPECT_NEAR(enemy->GetDmgReduction(ice) / ice.Value(), factor, 1e-6) << rowChange;
    }
}

TEST_F(EnemyTest, StealthHidesFromWhatCannotSeeItUntilRevealed) {
    const Ref<Enemy> fighter = Spawn(kShadowFighter);
    EXPECT_FALSE(EnemySpawner::IsValidTarget(fighter, false, false));
    EXPECT_TRUE(EnemySpawner::IsValidTarget(fighter, true, false));

    // The same hit is made stronger step by step: plain, it does nothing; with CanHitStealth it
    // takes 10 but leaves the enemy hidden; with CanRevealStealth it ends the stealth.
    Damage hit({}, {}, 10);
    fighter->Hit(hit, {});
    EXPECT_EQ(fighter->Health(), 1000);
    hit.CanHitStealth = true;
    fighter->Hit(hit, {});
    EXPECT_EQ(fighter->Health(), 990);
    EXPECT_TRUE(fighter->IsStealth());

    hit.CanRevealStealth = true;
    fighter->Hit(hit, {});
    // Once revealed, the enemy cannot be hidden again by a fresh stealth buff, even one with 5 s
    // to run.
    Buff(fighter, {.type = STEALTH, .retention = 5});
    EXPECT_FALSE(fighter->IsStealth());
}

TEST_F(EnemyTest, OnlyTheStrongestSlowCounts) {
    const Ref<Enemy> enemy = Spawn(kBeetle);
    enemy->ApplySlow(30, "web");
    enemy->ApplySlow(50, "ice");
    // Slows are kept by source and do not add up or multiply: 30 and 50 together leave 10 * 0.5 =
    // 5, not 3.5. When the stronger goes, the weaker still stands and gives 7.
    EXPECT_FLOAT_EQ(enemy->Speed(), 5);
    enemy->RemoveSlow("ice");
    EXPECT_FLOAT_EQ(enemy->Speed(), 7);
}

TEST_F(EnemyTest, AKnockbackDoesNotUndoATeleport) {
    const Ref<Enemy> enemy = Spawn(kBeetle, {-2, 0});
    // The push starts first and is still under way when the teleport begins. Were it to go on
    // writing positions from its own start, the enemy would end up back near x = -2.
    enemy->KnockbackUpward(100);
    enemy->StartTeleportDodge({2, 3});
    Run(0.8);
    EXPECT_FALSE(enemy->IsTeleporting());
    EXPECT_LT(base::Distance(enemy->Position(), {2, 3}), 0.4);
}

TEST_F(EnemyTest, ADamageTickMayKillItsHostAndTheNextLifeStartsClean) {
    const Ref<Enemy> first = Spawn(kBeetle);
    const EnemyReceiptPtr receipt = first->Receipt();
    Buff(first, {.type = FRIEZE, .retention = 9});
    Buff(first, {.type = STEALTH, .retention = 0});
    Buff(first, {.type = BURN, .retention = 9, .arg1 = 30'000, .arg2 = 1});
    // A fifth of the maximum health, 200, is spread over 2 s in steps of half a second: four ticks
    // of 50. The burn takes 300 each second beside it.
    first->ApplyMaxHpDot(eStat::ATK, 0.2, 2, 0.5f);
    Run(2.2);
    EXPECT_EQ(first->Health(), 1000 - 2 * 300 - 4 * 50);
    // 200 health is left, so the burn's third tick kills the enemy from inside its own buff
    // update, with the freeze and the burn both far from over.
    Run(1);
    ASSERT_TRUE(first->IsDead());

    const Ref<Enemy> second = Spawn(kBeetle);
    // The rest of the test means something only if the pool returns the same object. The old
    // receipt must not fit the new life, though the pointer is equal.
    ASSERT_EQ(second, first);
    // Longer than the burn's period of 1 s, so a tick left over from the first life would show in
    // the health.
    Run(1.5);
    EXPECT_FALSE(second->IsAliveAs(receipt));
    EXPECT_EQ(second->State(), State::PALY);
    EXPECT_EQ(second->Health(), 1000);
    EXPECT_EQ(second->DeBuffStackCount(), 0);
}

TEST_F(EnemyTest, BuffsStackRefreshAndGiveWayToHigherLevels) {
    const Ref<Enemy> enemy = Spawn(kBeetle, {0, 4});
    const TBuff weak{.level = 1, .type = DISRUPT, .retention = 1, .nest_count = 2, .arg1 = -10};
    const BuffData once(&weak, {});
    enemy->BuffModule().RegisterBuff(once);
    // Registering the same data twice counts once: the rate stays at 0.9.
    enemy->BuffModule().RegisterBuff(once);
    EXPECT_DOUBLE_EQ(enemy->GetAtkRateMult(), 0.9);

    Buff(enemy, weak);
    Run(0.8);
    // Buff makes a new row each time, so the call before this one added a second stack. This third
    // one finds nest_count reached: it adds no stack but keeps the effect going, which is why 0.8
    // still holds at 1.6 s although each lasts 1 s.
    Buff(enemy, weak);
    Run(0.8);
    EXPECT_DOUBLE_EQ(enemy->GetAtkRateMult(), 0.8);

    // The oldest stack ends, and takes every modifier of its kind with it.
    Buff(enemy, {.level = 2, .type = DISRUPT, .retention = 1, .arg1 = -50});
    // Two stacks are counted, one weak and one strong, but only the strong one still changes the
    // attack: 1 - 0.5, without the weak one's 0.1.
    EXPECT_EQ(enemy->BuffModule().BuffStackCount(DISRUPT), 2);
    EXPECT_DOUBLE_EQ(enemy->GetAtkRateMult(), 0.5);
    Run(1.2);
    EXPECT_EQ(enemy->DeBuffStackCount(), 0);
    EXPECT_DOUBLE_EQ(enemy->GetAtkRateMult(), 1);
}

TEST_F(EnemyTest, AFrozenEnemyStandsStillAndAnInjuredOneHealsByHalf) {
    const Ref<Enemy> enemy = Spawn(kBeetle, {0, 3});
    Buff(enemy, {.type = FRIEZE, .retention = 1});
    Run(1);
    EXPECT_EQ(enemy->Position().y, 3);
    Run(0.5);
    EXPECT_LT(enemy->Position().y, 2.7);

    // Makes room for the whole heal, so that the 50 can only come from the injury.
    Strike(enemy, 500);
    Buff(enemy, {.type = INJURED, .retention = 1});
    EXPECT_EQ(enemy->Heal(100), 50);
}

TEST_F(EnemyTest, AZigzagStaysOnTheScreen) {
    TEnemy& row = Row(kBeetle);
    // The enemy is spawned from this row afterwards; the path has to be chosen by then.
    row.move_type = "zigzag_wide";
    const Ref<Enemy> enemy = Spawn(row, {0, 4});
    float left = 0, right = 0;
    // Steps frame by frame, because the turning points would be missed between longer steps.
    for (int frame = 0; frame < 300; ++frame) {
        Run(engine::Engine::kFrameSeconds);
        left = std::min(left, enemy->Position().x);
        right = std::max(right, enemy->Position().x);
    }
    // The edge of the collider, not its centre, should just reach the side of the screen. Checking
    // for nearness, not merely for staying inside, also fails a path that turns too early.
    EXPECT_NEAR(left - enemy->ColliderRadius(), Battlefield::LeftEdge(), 0.06);
    EXPECT_NEAR(right + enemy->ColliderRadius(), Battlefield::RightEdge(), 0.06);
}

TEST_F(EnemyTest, TargetSearchesFollowAnEnemyThatMovesLosesItsColliderDiesAndComesBack) {
    EnemySpawner& spawner = *Battle()->EnemySpawner();
    const auto nearest = [&](Vec2 at) { return spawner.FindEnemy(at, 0.3f, {}, true, false); };
    const auto within = [](Vec2 at) { return Battlefield::EnemiesWithin(at, 0.3f, true); };
    const Ref<Enemy> beetle = Spawn(kBeetle, {-1, 3});
    const Ref<Enemy> other = Spawn(kBeetle, {2.2f, 4});
    EXPECT_EQ(nearest({-1, 3}), beetle);

    // Moved inside the frame, with no step for the colliders in between.
    beetle->SetPosition({1, 2});
    EXPECT_EQ(nearest({-1, 3}), nullptr);
    EXPECT_EQ(within({1, 2}), EnemyList{beetle});

    beetle->GetCollider()->SetEnabled(false);
    EXPECT_EQ(nearest({1, 2}), nullptr);
    EXPECT_TRUE(within({1, 2}).empty());
    beetle->GetCollider()->SetEnabled(true);
    EXPECT_EQ(nearest({1, 2}), beetle);

    Kill(beetle);
    EXPECT_EQ(nearest({1, 2}), nullptr);
    // Gives the dead beetle time to go back to the pool before the next spawn asks for one.
    Run(1);
    const Ref<Enemy> next = Spawn(kBeetle, {-2, 4});
    ASSERT_EQ(next, beetle) << "the pool hands out the same enemy again";
    // The object last stood here in its former life; the search must have forgotten that place.
    EXPECT_EQ(nearest({1, 2}), nullptr);
    EXPECT_EQ(nearest({-2, 4}), next);
    EXPECT_EQ(within({-2, 4}), EnemyList{next});
    EXPECT_EQ(nearest(other->Position()), other);
}

// The search looks at an enemy only once its collider is nearer than the best so far: those nearer that it may not take
// must not hide the next.
TEST_F(EnemyTest, TheNearestSearchPassesOverWhomItMayNotTake) {
    EnemySpawner& spawner = *Battle()->EnemySpawner();
    const Ref<Enemy> excluded = Spawn(kBeetle, {0, 3});
    const Ref<Enemy> dying = Spawn(kBeetle, {0.2f, 3});
    const Ref<Enemy> next = Spawn(kBeetle, {0.5f, 3});
    const Ref<Enemy> twin = Spawn(kBeetle, {-0.5f, 3});
    Spawn(kBeetle, {1.5f, 3});
    // No step follows, so the dying enemy is still at its place, nearer than those that may be
    // taken.
    Kill(dying);
    EXPECT_EQ(spawner.FindEnemy({0, 3}, 3, {}, true, false), excluded);
    // next and twin are both exactly 0.5 away, and the one spawned first wins. Excluding it as
    // well brings out the twin.
    EXPECT_EQ(spawner.FindEnemy({0, 3}, 3, excluded, true, false), next);
    EXPECT_EQ(spawner.FindEnemy({0, 3}, 3, EnemyList{excluded, next}, true, false), twin);
    // All here are of one kind, so priority for elites decides nothing and distance does.
    EXPECT_EQ(spawner.FindElitePriorityEnemy({0, 3}, 3, excluded, true, false), next);
}

class ShieldDungeonBuffTest : public EnemyTest {
protected:
    Ref<Enemy> SpawnWith(TShieldDungeonBuff buff, Vec2 position = {0, 4}, bool applyHpDirect = true) {
        const TShieldDungeonBuff* rows[] = {&_buffs.emplace_back(buff)};
        const Ref<Enemy> enemy = Spawn(kBeetle, position);
        enemy->ShieldDungeonBuff().Apply(rows, applyHpDirect);
        // Applied a second time on purpose: the buffs must not double, and every test built on
        // this helper checks that along the way.
        enemy->ShieldDungeonBuff().Apply(rows, applyHpDirect);
        return enemy;
    }

private:
    std::deque<TShieldDungeonBuff> _buffs;
};

using enum eShieldDungeonBuff;

TEST_F(ShieldDungeonBuffTest, RaisesHealthOnceAndNotForFragments) {
    // 1000 * 1.3 once; a second helping would show as 1600 or more.
    EXPECT_DOUBLE_EQ(SpawnWith({.type = MAX_HP_UP, .arg1 = 30})->MaxHealth(), 1300);
    EXPECT_DOUBLE_EQ(SpawnWith({.type = MAX_HP_UP, .arg1 = 30}, {}, false)->MaxHealth(), 1000);
}

TEST_F(ShieldDungeonBuffTest, ThreeHitsOfAHundredLeave) {
    // Each starts at 1000. The guard swallows two hits and lets the third through. The guard on
    // hit is earned by a hit that lands and stops the next, so the first and third count. Healing
    // gives back 4% of the maximum after each hit: 1000 - 3 * 100 + 3 * 40 = 820.
    const std::pair<TShieldDungeonBuff, double> cases[] = {
        {{.type = GUARD, .arg1 = 2}, 900},
        {{.type = GUARD_ON_HIT, .arg1 = 100}, 800},
        {{.type = EVASION_UP, .arg1 = 100}, 1000},
        {{.type = HEAL_ON_HIT, .arg1 = 100, .arg2 = 4}, 820},
    };
    for (const auto& [buff, health] : cases) {
        const Ref<Enemy> enemy = SpawnWith(buff);
        for (int hit = 0; hit < 3; ++hit) Strike(enemy, 100);
        EXPECT_EQ(enemy->Health(), health) << base::EnumName(buff.type);
    }
}

TEST_F(ShieldDungeonBuffTest, RapidHitsHardenItUntilTheyPause) {
    const Ref<Enemy> enemy = SpawnWith({.type = DAMAGE_REDUCE_STACK, .nest_count = 3, .arg1 = 10, .arg2 = 1});
    // Pairs of the pause before a hit and the rate after it. Pauses of 0.5 s are within the 1 s of
    // arg2 and add a tenth each, up to nest_count; the pause of 2 s drops the stacks, and the hit
    // starts again at one.
    const std::pair<double, double> hits[] = {{0.5, -0.1}, {0.5, -0.2}, {0.5, -0.3}, {0.5, -0.3}, {2, -0.1}};
    for (const auto& [pause, rate] : hits) {
        Run(pause);
        Strike(enemy, 1);
        EXPECT_DOUBLE_EQ(enemy->BuffRate(eStat::HIT_ATK_RATE), rate);
    }
}

TEST_F(ShieldDungeonBuffTest, TimedAndLowHealthBuffsActOnce) {
    const Ref<Enemy> healer = SpawnWith({.type = LOW_HP_HEAL, .arg1 = 50, .arg2 = 10, .arg3 = 2.5});
    const Ref<Enemy> runner = SpawnWith({.type = LOW_HP_SPEED_UP, .arg1 = 50, .arg2 = 20});
    const Ref<Enemy> sprinter = SpawnWith({.type = SPAWN_SPEED_BURST, .arg1 = 1, .arg2 = 80});
    const Ref<Enemy> thawer = SpawnWith({.type = PARALYZE_DURATION_DOWN, .arg1 = 50});
    Buff(thawer, {.type = FRIEZE, .retention = 6});
    for (int hit = 0; hit < 2; ++hit) {
        // The hits are 600 and then 100, both ending below half health, so a buff that could act
        // twice would do so here.
        Strike(healer, 600 - 500 * hit);
        Strike(runner, 600 - 500 * hit);
    }
    EXPECT_FLOAT_EQ(sprinter->Speed(), 18);
    Run(3.5);
    // 300 was left after the hits, and two ticks of 100 fit into the 2.5 s of arg3. The runner
    // likewise gains its 20% only once, or it would be at 14.
    EXPECT_EQ(healer->Health(), 500);
    EXPECT_FLOAT_EQ(runner->Speed(), 12);
    EXPECT_FLOAT_EQ(sprinter->Speed(), 10);
    // The freeze of 6 s was cut to 3 s, so it is over by now.
    EXPECT_EQ(thawer->State(), State::PALY);
}

TEST_F(ShieldDungeonBuffTest, ADeathHelpsOnlyTheNeighbours) {
    const Ref<Enemy> near = Spawn(kBeetle, {0.5f, 4}), far = Spawn(kBeetle, {2.5f, 4});
    Strike(near, 500);
    Strike(far, 500);
    // The helpers die at x = 0 with a reach of 1: near, at 0.5, gets 15% of 1000, and far, at 2.5,
    // gets nothing. The guard from the second death then takes the strike of 100, so near stays at
    // 650.
    Kill(SpawnWith({.type = DEATH_AREA_HEAL, .arg1 = 100, .arg2 = 1, .arg3 = 15}));
    Kill(SpawnWith({.type = DEATH_AREA_GUARD, .arg1 = 100, .arg2 = 1, .arg3 = 1}));
    Strike(near, 100);
    EXPECT_EQ(near->Health(), 650);
    EXPECT_EQ(far->Health(), 500);

    Kill(SpawnWith({.type = DEATH_AREA_STEALTH, .arg1 = 100, .arg2 = 1, .arg3 = 1}));
    EXPECT_TRUE(near->IsStealth());
    Run(1.1);
    EXPECT_FALSE(near->IsStealth());
}

}  // namespace

}  // namespace game
