// What each kind's mechanic comes to.

#include "game/battle/dome/dome_skills.h"
#include "game/enemies/enemy_fixture.h"
#include "game/projectiles/missile_base.h"
#include "game/save/pd_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_info.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/popups/popup_type.h"

namespace game {
namespace {

using enum eEnemySkillStat;
using EnemyKindTest = EnemyTest;

bool IsBossCardOffered() {
    return PopupManager::IsOpened(ePopupType::ABILITY_BOSS_CARD_CHOICE);
}

TEST_F(EnemyKindTest, ACrashAtHalfHealthIsWorth) {
    // The skill scales with the share of health lost. At half health a reduction of up to 50 takes
    // off 25, leaving 75 of 100, and the cube's increase of up to 100 adds 50. Those without a
    // skill hit in full.
    const std::tuple<int, Skills, double> cases[] = {
        {kMeteorite, {{MAX_DMG_REDUCTION, 50}}, 75},
        {kFireMeteorite, {{MAX_DMG_REDUCTION, 20}}, 90},
        {kCube, {{MAX_ATK_INCREASE, 100}}, 150},
        {kShatterstar, {{MAX_DMG_REDUCTION, 40}, {SPLIT_COUNT, 2}, {FRAGMENT_OFFSET, 1}}, 80},
        {kBiotick, {}, 100},
        {kDrill, {}, 100},
        {kComet, {{MAX_DMG_REDUCTION, 60}}, 70},
    };
    for (const auto& [uid, skills, damage] : cases) {
        // The dome's loss adds up over the cases.
        const double before = DomeLoss();
        const Ref<Enemy> enemy = Spawn(Row(uid, skills));
        Strike(enemy, 500);
        PutOnDome(enemy);
        Run(0.1);
        EXPECT_NEAR(DomeLoss() - before, damage, 0.01) << uid;
        // A crash uses the enemy up, and a star that crashes leaves no fragments, although its row
        // asks for two.
        EXPECT_TRUE(Living().empty()) << uid;
    }
}

TEST_F(EnemyKindTest, ACrasherThatTheDomeKillsFirstDiesOnce) {
    // A blow of kTough kills any attacker here, and a chance above 100 makes it certain. SetUp
    // comes after both grants so that the skill is set up with them.
    Grant(Battle()->Dome(), eStat::DOME_SKILL_TEMPEST, kTough);
    Grant(Battle()->Dome(), eStat::DOME_SKILL_TEMPEST_PROC_CHANCE, 101);
    Battle()->Dome()->GetComponent<DomeSkills>()->SetUp(Battle()->Dome());
    const int64_t kills = PDManager::Data().Info->KillEnemyCount;
    PutOnDome(Spawn(kMeteorite));
    Run(0.1);
    // The dome's blow and the crash both end the same enemy, yet it may count only once. The
    // dome's damage shows that the blow really fell.
    EXPECT_EQ(PDManager::Data().Info->KillEnemyCount, kills + 1);
    EXPECT_GT(Battle()->Dome()->TotalDamage, 1000);
}

TEST_F(EnemyKindTest, OnlyTheFireMeteoritesKeepFlyingWhileTheyAreKnockedAside) {
    const std::pair<int, bool> cases[] = {{kMeteorite, false}, {kFireMeteorite, true}, {kComet, true}};
    for (const auto& [uid, keepsFlying] : cases) {
        const Ref<Enemy> enemy = Spawn(uid, {-1, 5});
        Run(0.1);
        const Vec2 start = enemy->Position();
        // The source lies to the left, so the push goes to the right.
        enemy->TriggerReaction(start + base::kLeft, 3);
        Run(0.5);
        EXPECT_GT(enemy->Position().x - start.x, 0.3) << uid;
        // A unit a second, give or take the shake.
        EXPECT_NEAR(start.y - enemy->Position().y, keepsFlying ? 0.5 : 0, 0.15) << uid;
        // Clears the field, so that the next kind starts alone.
        EnemySpawnManager::Inst()->DeSpawnEnemy(enemy);
    }
}

TEST_F(EnemyKindTest, ArmourStopsPiercingShots) {
    // Stands in for a piercing missile and only notes that the enemy told it to stop.
    struct Shot : MissileBase {
        void ExhaustPierce() override { wasStopped = true; }
        bool wasStopped = false;
    };
    // The two armoured kinds are opposites: the crab is covered on its way and open at the dome,
    // while the mantis stops shots once it is there. The beetle never does.
    const std::tuple<int, bool, bool> cases[] = {
        {kBeetle, false, false}, {kCrab, false, true}, {kCrab, true, false}, {kMantis, true, true}};
    for (const auto& [uid, isAtDome, stops] : cases) {
        const Ref<Enemy> enemy = Spawn(uid);
        if (isAtDome) PutOnDome(enemy);
        Run(0.1);
        const Ref<Shot> shot = Node::Create("Shot", {}, false)->AddComponent<Shot>();
        enemy->Hit(Damage({}, shot, 1), {});
        EXPECT_EQ(shot->wasStopped, stops) << uid;
    }
}

TEST_F(EnemyKindTest, ShootersStopAtTheirRangeAndTheirShotsReachTheDome) {
    for (const int uid : {kScout, kBat, kRaider, kShadowFighter, kReaper, kPhantomVirus, kMoth, kSpecter, kGolem}) {
        // Cooldowns of 99 s keep stealth and auras out of the 4 s that are watched.
        TEnemy& row = Row(uid, {{ENEMY_STEALTH_COOLDOWN, 99}, {AURA_BASE_COOLDOWN, 99}});
        row.attack_range = 2;
        const double before = DomeLoss();
        const Ref<Enemy> shooter = Spawn(row, {0, Battlefield::RimY(0) + 2.7f});
        Run(4);
        // The range is measured from the enemy's lower edge, so its centre rests a radius higher.
        EXPECT_NEAR(shooter->Position().y - shooter->ColliderRadius(), Battlefield::RimY(0) + 2, 0.02) << uid;
        EXPECT_FALSE(shooter->IsStealth()) << uid;
        // The walk takes under 0.7 s and the first wait 2 s, so one shot has arrived by 4 s and
        // the next is not yet due.
        EXPECT_EQ(DomeLoss() - before, 100) << uid;
        EnemySpawnManager::Inst()->DeSpawnEnemy(shooter);
    }
}

TEST_F(EnemyKindTest, AShotDownStarHopsApartIntoWeakerExtras) {
    const Skills skills{{SPLIT_COUNT, 3}, {FRAGMENT_OFFSET, 1}, {FRAGMENT_SCALE, 0.5}, {SPLIT_STAT_DECAY, 0.3}};
    Kill(Spawn(Row(kShatterstar, skills), {0, 3}));
    Run(1.25);
    const EnemyList shards = Living();
    ASSERT_EQ(shards.size(), 3u);
    // Shards take their places by turns on either side, each pair a further FRAGMENT_OFFSET out.
    const float places[] = {-1, 1, -2};
    for (size_t i = 0; i < shards.size(); ++i) {
        EXPECT_NEAR(shards[i]->Position().x, places[i], 0.01);
        // A decay of 0.3 leaves 0.7 of the parent's health and attack.
        EXPECT_NEAR(shards[i]->Health(), 700, 0.01);
        EXPECT_NEAR(shards[i]->GetEffectiveAttackValue(), 70, 0.01);
        EXPECT_TRUE(shards[i]->IsSpawnedExtra());
        Kill(shards[i]);
    }
    // Shards do not split again.
    EXPECT_TRUE(Living().empty());
}

TEST_F(EnemyKindTest, AStingerAtTheEdgeLeavesItsYoungOnTheScreen) {
    // The young would stand one unit to each side, at 1.5 and 3.5; the second is kept on the
    // screen and appears at 2.5.
    Strike(Spawn(Row(kStinger, {{SPLIT_COUNT, 2}, {FRAGMENT_OFFSET, 1}, {FRAGMENT_SCALE, 0.5}}), {2.5f, 3}), 1000);
    ASSERT_EQ(Living().size(), 2u);
    EXPECT_FLOAT_EQ(Living()[0]->Position().x, 1.5f);
    EXPECT_FLOAT_EQ(Living()[1]->Position().x, 2.5f);
}

TEST_F(EnemyKindTest, TheGolemSplitsTwiceAndItsCardWaitsForTheLastPiece) {
    Kill(Spawn(Row(kGolem, {{SPLIT_COUNT, 2}, {FRAGMENT_OFFSET, 1}, {FRAGMENT_SCALE, 0.8}, {SPLIT_STAT_DECAY, 0.3}})));
    // Each split keeps 0.7 of the piece before: 1000, then 700, then 490. The third generation
    // would be eight, but the pieces of 490 are the last.
    const std::pair<size_t, double> generations[] = {{2, 700}, {4, 490}};
    for (const auto& [count, health] : generations) {
        ASSERT_EQ(Living().size(), count);
        // Living returns a copy, so the pieces that appear during the loop wait for the next
        // generation.
        for (const Ref<Enemy>& piece : Living()) {
            Run(0.2);
            EXPECT_FALSE(IsBossCardOffered());
            EXPECT_NEAR(piece->MaxHealth(), health, 0.01);
            Kill(piece);
        }
    }
    Run(1);
    EXPECT_TRUE(Living().empty());
    EXPECT_TRUE(IsBossCardOffered());
}

TEST_F(EnemyKindTest, SupportersHelpTheirVisibleNeighboursWhenTheyDie) {
    const Ref<Enemy> near = Spawn(kBeetle, {0.5f, 3}), hidden = Spawn(kBeetle, {-0.5f, 3}),
                     far = Spawn(kBeetle, {2.5f, 3});
    for (const Ref<Enemy>& enemy : Living()) Strike(enemy, 500);
    // Hidden only after the strikes, as a hit can pass by an enemy in stealth.
    hidden->ApplyStealthBuff(true);

    Kill(Spawn(Row(kBiotick, {{HEAL_PCT, 20}, {DETECT_RADIUS, 1}})));
    Kill(Spawn(Row(kEnergyVirus, {{SHIELD_HEAL_PCT, 10}, {DETECT_RADIUS, 1}})));
    EXPECT_EQ(near->Health(), 700);
    EXPECT_EQ(near->ShieldAmount(), 100);
    // Adding health and shield catches either kind of help in one check. One neighbour is near
    // enough but hidden, the other visible but out of reach.
    for (const Ref<Enemy>& other : {hidden, far}) EXPECT_EQ(other->Health() + other->ShieldAmount(), 500);
}

TEST_F(EnemyKindTest, AVirusFieldWorksOnOthersAndEndsWithItsVirus) {
    const Skills skills{{DETECT_RADIUS, 2.5}, {AURA_DURATION, 9}};
    const Ref<Enemy> neighbour = Spawn(kBeetle, {1, 3});
    // Holds the neighbour within reach of the field, while its speed can still be read.
    neighbour->PauseMovement();

    const Ref<Enemy> rapid = Spawn(Row(kRapidVirus, skills));
    Run(1);
    EXPECT_GT(neighbour->Speed(), 10);
    EXPECT_EQ(rapid->Speed(), 10);
    // The virus stands still while its field is up, and is not sped up by it.
    EXPECT_NEAR(rapid->Position().y, 3, 0.02);

    const Ref<Enemy> phantom = Spawn(Row(kPhantomVirus, skills));
    Run(1);
    EXPECT_TRUE(neighbour->IsStealth());
    EXPECT_FALSE(phantom->IsStealth());
    Kill(phantom);
    Run(1);
    // The field had 9 s to run, so it is the virus's death that ends the stealth.
    EXPECT_FALSE(neighbour->IsStealth());
}

TEST_F(EnemyKindTest, TheScoutHasNoColliderWhileItIsGone) {
    const Ref<Enemy> scout = Spawn(Row(kScout, {{ENEMY_STEALTH_COOLDOWN, 1}, {ENEMY_STEALTH_DURATION, 1}}));
    // Looks in the middle of each second, away from the moments at which the scout goes and
    // returns.
    for (const size_t found : {1, 0, 1, 0}) {
        Run(0.5);
        EXPECT_EQ(Battlefield::EnemiesWithin(scout->Position(), 1, true).size(), found);
        Run(0.5);
    }
}

TEST_F(EnemyKindTest, FishBoostOnATimerOrAtATurn) {
    const Skills skills{{MOVE_SPEED_BOOST_PCT, 50}, {SKILL_COOLDOWN, 1}, {SKILL_DURATION, 1}};
    TEnemy& zigzagging = Row(kBonebladeFish, skills);
    zigzagging.move_type = "zigzag_wide";
    const Ref<Enemy> swift = Spawn(Row(kSwiftFish, skills)), turning = Spawn(zigzagging);
    const Ref<Enemy> straight = Spawn(Row(kBonebladeFish, skills));
    // The looks are at 0.7 s and 1.4 s. The swift fish's boost begins at 1 s and is over by the
    // last look at 2.3 s; the other kind needs a turn, so the one going straight down stays at 10.
    for (const float speed : {10.f, 15.f}) {
        Run(0.7);
        EXPECT_EQ(swift->Speed(), speed);
        EXPECT_EQ(turning->Speed(), speed);
        EXPECT_EQ(straight->Speed(), 10);
    }
    Run(0.9);
    EXPECT_EQ(swift->Speed(), 10);
}

TEST_F(EnemyKindTest, TheSilkHunterClimbsForEveryShareOfHealthAndDropsTheExcess) {
    TEnemy& row = Row(kSilkHunter, {{SILK_CLIMB_TRIGGER_PCT, 20}, {SILK_CLIMB_DISTANCE, 1}, {SILK_CLIMB_TIME, 0.5}});
    // Without its own speed, only the climbs change its height.
    row.speed = 0;
    const Ref<Enemy> hunter = Spawn(row, {0, 0});
    // A climb takes 200 lost health. 150 is too little; 60 more makes 210, which climbs and drops
    // the 10 over. So 195 is again too little, where a kept 10 would have made 205, and 5 more
    // gives the second climb.
    const std::pair<double, float> hits[] = {{150, 0}, {60, 1}, {195, 1}, {5, 2}};
    for (const auto& [damage, height] : hits) {
        Strike(hunter, damage);
        Run(0.6);
        EXPECT_FLOAT_EQ(hunter->Position().y, height);
    }
}

TEST_F(EnemyKindTest, TheAnglerHidesOnceUntilItAttacks) {
    const Ref<Enemy> angler = Spawn(Row(kAngler, {{PHASE_HP_INTERVAL_PCT, 30}}));
    // Leaves 301, one above the 30% at which it hides.
    Strike(angler, 699);
    EXPECT_FALSE(angler->IsStealth());
    Strike(angler, 1);
    EXPECT_TRUE(angler->IsStealth());
    PutOnDome(angler);
    Run(0.1);
    // Still below the mark, but the hiding has been used up, so a further hit must not bring it
    // back.
    Strike(angler, 1);
    EXPECT_FALSE(angler->IsStealth());
}

TEST_F(EnemyKindTest, SomeKindsRefuseSomeBuffs) {
    // Each kind also gets a buff that it takes, to show that the other was refused and not merely
    // registered wrongly.
    const std::tuple<int, eBuff, eBuff> cases[] = {{kSilkHunter, eBuff::FRIEZE, eBuff::SLOW},
                                                   {kAngler, eBuff::BURN, eBuff::FRIEZE},
                                                   {kComet, eBuff::ICE_SLOW, eBuff::BURN}};
    for (const auto& [uid, refused, taken] : cases) {
        const Ref<Enemy> enemy = Spawn(uid);
        for (const eBuff type : {refused, taken}) Buff(enemy, {.type = type, .retention = 1, .arg2 = 1});
        EXPECT_FALSE(enemy->BuffModule().HasBuff(refused)) << uid;
        EXPECT_TRUE(enemy->BuffModule().HasBuff(taken)) << uid;
    }
}

TEST_F(EnemyKindTest, TheVesselLaunchesDrillsFasterWhenDamaged) {
    TEnemy& row = Row(kVessel, {{PHASE_HP_INTERVAL_PCT, 25}, {PHASE_ATKDELAY_REDUCE_PCT, 30}});
    row.attack_range = 9;
    // 510 passes two marks, at 25% and 50% lost. Their cuts of 30 add up to 60% and bring the
    // delay of 2 s down to 0.8 s.
    Strike(Spawn(row), 510);
    // After the first wait of 2 s, one every 0.8 s.
    Run(4.2);
    // The vessel itself and the drills of 2, 2.8 and 3.6 s; the next would come at 4.4 s.
    ASSERT_EQ(Living().size(), 1u + 3);
    EXPECT_EQ(Living().back()->Spec()->uid, kDrill);
    EXPECT_TRUE(Living().back()->IsSpawnedExtra());
}

TEST_F(EnemyKindTest, TheSpecterChangesSidesUntouchedAndReturnsWithAFreshShield) {
    const Ref<Enemy> specter = Spawn(Row(kSpecter, {{TELEPORT_COOLDOWN, 5}, {SHIELD_HEAL_PCT, 10}}), {-2, 3});
    specter->GrantShield(210);
    // Sets off the teleport, even though the shield takes it all. The 5000 that follows finds the
    // specter already out of reach.
    Strike(specter, 10);
    Strike(specter, 5000);
    Run(1);
    EXPECT_GE(specter->Position().x, 0);
    // A tenth of the maximum health. It replaces the 200 left of the old shield instead of adding
    // to it.
    EXPECT_EQ(specter->ShieldAmount(), 100);

    // The shield takes 100 and health the other 50; the next 50 goes to health in full. The
    // cooldown of 5 s keeps either hit from setting off another teleport.
    Strike(specter, 150);
    Strike(specter, 50);
    EXPECT_EQ(specter->Health(), 900);
}

TEST_F(EnemyKindTest, ASpecterTakenBackInMidTeleportComesBackWholeAndHittable) {
    const TEnemy& row = Row(kSpecter, {{TELEPORT_COOLDOWN, 5}});
    const Ref<Enemy> specter = Spawn(row, {-2, 3});
    Strike(specter, 10);
    // Stops partway through the teleport, when the body is small and the enemy cannot be hit;
    // neither may be carried into the next life.
    Run(0.3);
    const auto body = [&] { return specter->VisualRoot()->FindDescendant("Pose")->LocalScale(); };
    ASSERT_LT(body().x, 0.5f) << "it should be shrinking away";
    EnemySpawnManager::Inst()->DeSpawnEnemy(specter);
    _engine->Step();

    ASSERT_EQ(Spawn(row, {-2, 3}), specter) << "the pool should have reused it";
    Run(0.5);
    EXPECT_NEAR(body().x, 1, 0.05);
    EXPECT_NEAR(body().y, 1, 0.05);
    Strike(specter, 10);
    EXPECT_EQ(specter->Health(), 990);
}

TEST_F(EnemyKindTest, TheMothCoversItselfAndCountsAsKilledOnlyAfterItsDeath) {
    const Ref<Enemy> moth = Spawn(Row(
        kMoth,
        {{AVOID_FIELD_TRIGGER_PCT, 20}, {AVOID_FIELD_RADIUS, 1}, {AVOID_FIELD_TICK, 0.2}, {AVOID_FIELD_DURATION, 1}}));
    // One short of the 20% that calls up the field.
    Strike(moth, 199);
    EXPECT_FALSE(moth->BuffModule().HasBuff(eBuff::EVASION));
    Strike(moth, 1);
    EXPECT_TRUE(moth->BuffModule().HasBuff(eBuff::EVASION));
    // Outlasts the field's 1 s, so that the killing shot is not evaded.
    Run(2);

    Kill(moth);
    Run(0.4);
    // Dead but still on the field, so the boss's card has to wait until it has gone.
    EXPECT_TRUE(moth->IsDead() && moth->IsActiveSelf());
    EXPECT_FALSE(IsBossCardOffered());
    Run(1.5);
    EXPECT_FALSE(moth->IsActiveSelf());
    EXPECT_TRUE(IsBossCardOffered());
}

TEST_F(EnemyKindTest, TheStarHealsAllAroundItOverItsTicks) {
    const Ref<Enemy> star = Spawn(
        Row(kStar,
            {{DAMAGE_TRIGGER_PCT, 30}, {AURA_DURATION, 1}, {TICK_INTERVAL, 0.5}, {HEAL_PCT, 20}, {DETECT_RADIUS, 2}}));
    const Ref<Enemy> neighbour = Spawn(kBeetle, {1, 3});
    Strike(neighbour, 500);
    // The 300 just reaches the trigger. The heal of 20% is shared over two ticks in 1 s, so each
    // gives 100.
    Strike(star, 300);
    Run(0.6);
    EXPECT_EQ(neighbour->Health(), 600);
    Strike(star, 300);
    Run(1.5);
    EXPECT_EQ(neighbour->Health(), 700);
    // 1000 - 300 + 100 - 300 + 100: the star heals itself too. The second 300 fell while the first
    // aura was running and started no other.
    EXPECT_EQ(star->Health(), 600);
}

TEST_F(EnemyKindTest, TheSquidInksThePlayerAndJetsAway) {
    const Ref<Enemy> squid =
        Spawn(Row(kSquid, {{INK_ATK_REDUCE_PCT, 25}, {SKILL_DURATION, 3}, {SKILL_COOLDOWN, 9}, {RETREAT_HEIGHT, 1.5}}));
    PutOnDome(squid);
    const float start = squid->Position().y;
    // The first strike falls at about 2 s; by now the squid has inked the player and risen by
    // RETREAT_HEIGHT.
    Run(3.85);
    EXPECT_EQ(DomeLoss(), 100);
    EXPECT_DOUBLE_EQ(InGameManager::Inst()->GetAtkMultiplier(), 0.75);
    EXPECT_NEAR(squid->Position().y, start + 1.5, 0.1);
    Run(2.5);
    EXPECT_EQ(DomeLoss(), 200);
    // The ink has run out after its 3 s. The second strike came within the cooldown of 9 s and
    // brought no new ink.
    EXPECT_DOUBLE_EQ(InGameManager::Inst()->GetAtkMultiplier(), 1);
}

TEST_F(EnemyKindTest, ThePathogenicHealsWithEveryBite) {
    const Ref<Enemy> pathogenic = Spawn(Row(kPathogenic, {{LIFESTEAL_PCT, 5}}));
    Strike(pathogenic, 500);
    PutOnDome(pathogenic);
    Run(5);
    EXPECT_EQ(DomeLoss(), 200);
    // Two bites in 5 s, each giving back 5% of the maximum health, 50, and not 5% of the damage
    // done.
    EXPECT_EQ(pathogenic->Health(), 600);
}

TEST_F(EnemyKindTest, TheMantisStrikesAtTheEndOfItsWindUp) {
    PutOnDome(Spawn(kMantis));
    // The strike falls between 0.8 s and 1.1 s, well before a full delay of 2 s, and later ones
    // follow at that delay.
    Run(0.8);
    EXPECT_EQ(DomeLoss(), 0);
    Run(0.3);
    EXPECT_EQ(DomeLoss(), 100);
    Run(2);
    EXPECT_EQ(DomeLoss(), 200);
}

}  // namespace
}  // namespace game
