/*
 * Plays stages from the opening to their ending and checks how kills, card choices, wins, losses,
 * restarts and rerolls follow from one another. Play sets up a stage from the given waves and
 * records each outcome in _endings; tests then decide the battle by striking enemies or the dome.
 * The deciding blow and its consequences lie apart in time: IsGameEnded can be read straight after
 * the blow, while popups need the battle to run on.
 */
#include "game/battle/session/battle_mode_base.h"
#include "game/battle/units/character.h"
#include "game/battle/units/dome.h"
#include "game/battle/waves/enemy_spawner.h"
#include "game/helpers/facade.h"
#include "game/save/player_info.h"
#include "game/save/player_model.h"
#include "game/save/player_stage.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/universal_scene_handler.h"
#include "game/support/battle_test.h"

namespace game {
namespace {

constexpr int kMeteorite = 11001;

TWave WaveOf(int count, float interval = 0) {
    return {.enemy_group = {kMeteorite}, .enemy_count = count, .wave_interval = interval};
}

class SessionTest : public support::BattleTest {
protected:
    /// As normal stage 2, the player's next.
    void Play(std::vector<TWave> waves) {
        StartBattle(TStage{.level = 2, .id = 2, .waves = std::move(waves)});
        Battle()->OnEndGame.AddListener(this, [this](bool isWin) { _endings.push_back(isWin); });
        // With the hero silent, enemies die only when a test strikes them, which keeps the moment
        // of the last kill in the test's hands.
        SetHeroFiring(false);
        AwaitOpening();
    }

    // Clears only the enemies now on the field, not those still to come. The list is asked for
    // again after each strike, since a kill changes it.
    static void KillAll() {
        while (!Enemies().empty()) Strike(Enemies().back(), kTough);
    }

    bool AwaitPopup(ePopupType type) {
        return RunUntil([type] { return PopupManager::IsOpened(type); });
    }

    static int BestHealth() {
        return Data()
            .StageProgress->GetOrCreateProgress(PlayerStageProgress::KeyOf(eStageType::NORMAL, 2))
            ->HpRemaining;
    }

    // A list and not a flag, so that a second, contradicting outcome would show.
    std::vector<bool> _endings;
};

TEST_F(SessionTest, KillsBringALevelThenCardsThenTheWin) {
    Play({WaveOf(3), WaveOf(2, 5)});
    KillAll();
    EXPECT_EQ(Facade::InGameData()->Level, 1);
    EXPECT_EQ(PopupManager::StackCount(), 0) << "the cards wait for the gauge";
    ASSERT_TRUE(AwaitPopup(ePopupType::ABILITY_CARD_CHOICE));
    EXPECT_TRUE(*Character::IsInputBlocked);
    PopupManager::CloseAll();

    ASSERT_TRUE(RunUntil([] { return Enemies().size() == 2; }));
    EXPECT_FALSE(*Character::IsInputBlocked);
    // The dome has 1,000 health, so losing 270 leaves the 73 % that is saved as the best result.
    Strike(Battle()->Dome(), 270);
    KillAll();
    EXPECT_TRUE(Battle()->IsGameEnded);
    ASSERT_TRUE(AwaitPopup(ePopupType::STAGE_CLEAR));
    EXPECT_EQ(BestHealth(), 73);
    // After a win on stage 2 this reads 3, and after a defeat it stays at 2: it holds the stage to
    // play next.
    EXPECT_EQ(Data().Stage->NormalClearedStage, 3);
    EXPECT_EQ(*Facade::CurrentStage, 3);
}

TEST_F(SessionTest, AnEmptyFieldWinsNothingWhileEnemiesAreStillToCome) {
    TWave last = WaveOf(2);
    // The boss group belongs to the same wave, so the wave still owes enemies after the first ones
    // are dead.
    last.boss_group = {kMeteorite, kMeteorite};
    last.boss_spawn_type = eSpawnType::ORDER;
    last.wave_interval = 20;
    Play({last});
    KillAll();
    EXPECT_FALSE(Battle()->IsGameEnded);
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }));
    KillAll();
    EXPECT_TRUE(Battle()->IsGameEnded);
}

TEST_F(SessionTest, ALastWaveThatSendsNobodyStillEndsTheStage) {
    TWave nobody = WaveOf(2, 8);
    // The count stays at 2 but there is nobody to pick. No death can then trigger the ending, so
    // the wave itself has to bring it.
    nobody.enemy_group.clear();
    Play({WaveOf(2), nobody});
    KillAll();
    EXPECT_FALSE(Battle()->IsGameEnded);
    ASSERT_TRUE(AwaitPopup(ePopupType::ABILITY_CARD_CHOICE));
    PopupManager::CloseAll();
    EXPECT_TRUE(AwaitPopup(ePopupType::STAGE_CLEAR));
}

// Only an extra spawn's death asks whether the field is cleared on a field without kill targets.
TEST_F(SessionTest, OnAFieldWithoutKillTargetsOnlyAnExtraSpawnsDeathCanEndIt) {
    StartEmptyField();
    Battle()->EnemySpawner()->StartWave(std::make_shared<TStage>(TStage{.waves = {WaveOf(1)}}));
    ASSERT_TRUE(RunUntil([] { return !Enemies().empty(); }));
    RunFor(0.5);
    KillAll();
    RunFor(1);
    EXPECT_FALSE(Battle()->IsGameEnded);
    EXPECT_EQ(Facade::InGameData()->KillCount, 1);

    const Ref<Enemy> extra = SpawnDummy({0, 1});
    // The mark has to be set before the strike, because it is looked at when the enemy dies. The
    // ordinary kill above was counted but ended nothing.
    extra->MarkAsSpawnedExtra();
    Strike(extra, kTough);
    EXPECT_TRUE(Battle()->IsGameEnded);
}

TEST_F(SessionTest, AHitAfterTheLastKillCannotTakeTheWinBack) {
    Play({WaveOf(2)});
    KillAll();
    Strike(Battle()->Dome(), kTough);
    // Long enough for a second outcome to arrive, if the broken dome were to cause one.
    RunFor(10);
    EXPECT_EQ(_endings, std::vector{true});
    EXPECT_EQ(BestHealth(), 1) << "a sliver of a dome still counts as a win";
}

TEST_F(SessionTest, TheLastKillAfterTheDomeHasBrokenWinsNothing) {
    Play({WaveOf(2)});
    // The same two blows as in the test before, in the opposite order: whichever comes first
    // decides the battle.
    Strike(Battle()->Dome(), kTough);
    KillAll();
    RunFor(10);
    EXPECT_EQ(_endings, std::vector{false});
    EXPECT_TRUE(PopupManager::IsOpened(ePopupType::STAGE_FAIL));
    EXPECT_EQ(Data().Info->GameLoseCount, 1);
    EXPECT_EQ(Data().Stage->NormalClearedStage, 2);
}

TEST_F(SessionTest, ARetryInTheMiddleOfAnEndingStartsClean) {
    for (const bool isWinning : {true, false}) {
        Play({WaveOf(2)});
        PlaceTower(eTowerType::TOWER1);
        isWinning ? KillAll() : Strike(Battle()->Dome(), kTough);
        // The outcome is settled here but not yet reported. The restart has to drop it, and the
        // seconds that follow give a leftover report time to show up.
        UniversalSceneHandler::RestartInGame();
        RunFor(5);
        EXPECT_TRUE(_endings.empty());
        EXPECT_EQ(Battle()->Towers().size(), 2u);
        EXPECT_EQ(Battle()->Dome()->HpPercent(), 100);
    }
}

TEST_F(SessionTest, AnEliteStageDealsItsCardsBeforeItsWaves) {
    EnterLobby();
    // Added before the battle starts, so that it counts for the cards dealt at the opening.
    Facade::Player->StatModule.Controller->AddStat(eStat::CARD_SELECT_COUNT, 6, 0, "test");
    StartBattle(eStageType::ELITE, 1);
    for (int choice = 0; choice < 3; ++choice) {
        ASSERT_TRUE(AwaitPopup(ePopupType::ABILITY_CARD_CHOICE));
        // Looked at during each of the three choices, so a wave that starts between two of them
        // fails the test.
        EXPECT_TRUE(Enemies().empty());
        PopupManager::CloseAll();
        RunFor(0.4);
    }
    EXPECT_TRUE(RunUntil([] { return !Enemies().empty(); }));
}

TEST_F(SessionTest, ExtraRerollsAreSpentFirstAndComeBackWithTheNextBattle) {
    EnterLobby();
    Facade::Player->StatModule.Controller->AddStat(eStat::REFRESH_COUNT_ADD, 2, 0, "test");
    StartBattle(eStageType::NORMAL, 2);
    while (Battle()->TryConsumeExtraReroll()) EXPECT_TRUE(Battle()->CanReroll());
    // The two extra rerolls from the stat are gone and the ordinary one is left. The flag below
    // uses that up too, and a restart brings back 1 + 2 = 3.
    EXPECT_EQ(Battle()->RerollLeftCount(), 1);
    Battle()->isUsedAbilityReroll = true;
    EXPECT_FALSE(Battle()->CanReroll());
    UniversalSceneHandler::RestartInGame();
    EXPECT_EQ(Battle()->RerollLeftCount(), 3);
}

}  // namespace
}  // namespace game
