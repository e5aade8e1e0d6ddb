/*
 * Checks how the lobby moves between states: starting a battle, announcing unlocked contents,
 * restarting, and filling or emptying the enemy preview. The lobby tests run the booted game and
 * watch the save, the current scene and whether the canvas takes touches. The last test needs no
 * lobby, as it calls the function that picks the preview's enemies directly.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "game/battle/in_game_manager.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/stage.h"
#include "game/lobby/home/ui_lobby_stage_enemy_view.h"
#include "game/lobby/lobby_flow.h"
#include "game/lobby/lobby_manager.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/ui_lobby_bottom.h"
#include "game/save/player_content.h"
#include "game/save/player_stage.h"
#include "game/shell/popups/popup_common.h"
#include "game/shell/universal_scene_handler.h"
#include "game/support/booted_game_test.h"
#include "game/support/player_test.h"

namespace game {
namespace {

using testing::ElementsAre;

class Lobby : public support::BootedGameTest {
protected:
    static int64_t Energy() { return ItemSystem::GetAmount(eItem::ENERGY); }
    static bool IsUnlocked(eContent content) { return Data().Content->IsUnlocked(content); }
    // Looks the canvas up by path on each call, so after a restart the answer is about the lobby
    // that stands now.
    static bool TakesTouches() {
        return engine::Scenes::Get().Find("LobbyUI/LobbyCanvas")->GetComponent<engine::Canvas>()->IsInputEnabled();
    }
};

// A battle costs 5 energy. With 4 nothing starts and nothing is taken; with 5 but stage 999 the
// energy stays too. GoToInGame then refuses that stage, remains in the lobby and sets the stage to
// 2, after which the same call succeeds and 5 - 5 leaves 0.
TEST_F(Lobby, EnergyIsTakenOnlyForABattleThatStarts) {
    EnterLobby();
    ItemSystem::Use(eItem::ENERGY, Energy() - 4, "CHEAT", "test");
    LobbyManager::PlayStage();
    EXPECT_EQ(Energy(), 4);

    support::Give(eItem::ENERGY);
    Facade::CurrentStage = 999;
    LobbyManager::PlayStage();
    EXPECT_EQ(Energy(), 5);

    UniversalSceneHandler::GoToInGame();
    EXPECT_EQ(*Facade::CurrentSceneType, eSceneType::LOBBY);
    EXPECT_EQ(*Facade::CurrentStage, 2);

    LobbyManager::PlayStage();
    EXPECT_EQ(Energy(), 0);
    EXPECT_TRUE(InGameManager::IsPlaying());
}

TEST_F(Lobby, AContentUnlocksAfterItsAnnouncementWhichWaitsForTheScreen) {
    EnterLobby();
    PopupCommon::ShowInfo("In", "the way");
    Data().Stage->AdvanceNormalStage(3);
    const engine::Task<> run = LobbyFlow::RunAsync();
    // The first flow is still waiting behind the popup, so a second call finishes at once and
    // doesn't start another beside it.
    EXPECT_TRUE(LobbyFlow::RunAsync().IsCompleted());
    RunFor(5);
    EXPECT_FALSE(IsUnlocked(eContent::Hero));
    EXPECT_FALSE(TakesTouches());

    AnswerMessage(true);
    // Closing the popup only lets the announcement begin. The content is still locked half a
    // second later, because unlocking comes after it.
    RunFor(0.5);
    EXPECT_FALSE(IsUnlocked(eContent::Hero));
    EXPECT_TRUE(RunUntil([] { return IsUnlocked(eContent::Quest) && TakesTouches(); }));
    EXPECT_TRUE(IsUnlocked(eContent::Hero));
}

TEST_F(Lobby, ARestartEndsTheFlowThatWasWaiting) {
    EnterLobby();
    PopupCommon::ShowInfo("In", "the way");
    const engine::Task<> run = LobbyFlow::RunAsync();
    UniversalSceneHandler::GoToSplash();
    ASSERT_TRUE(RunUntil([] { return Facade::CurrentSceneType == eSceneType::SPLASH; }));
    ASSERT_TRUE(AwaitStart());
    EXPECT_TRUE(run.IsCancelled());
    EXPECT_TRUE(TakesTouches());
    EXPECT_THAT(_log.Errors(), testing::IsEmpty());
}

TEST_F(Lobby, LeavingTheStageEmptiesTheEnemyPreviewEvenWhileItIsHidden) {
    EnterLobby();
    const Ref<Node> enemies = engine::Scenes::Get().Find("LobbyUI/LobbyCanvas")->FindDescendant("Enemies");
    // Inactive previews are included, or slots hidden at this moment would be missed by the count.
    const auto previews = enemies->GetComponentsInChildren<UILobbyUnitPreview>(engine::Search::IncludeInactive);
    const auto modelCount = [&previews] {
        int count = 0;
        for (const Ref<UILobbyUnitPreview>& preview : previews) count += preview->GetNode()->ChildCount();
        return count;
    };
    // Models arrive over time, so the test waits for some to exist; otherwise the later zero would
    // prove nothing.
    ASSERT_TRUE(RunUntil([&] { return modelCount() >= 2; }));

    LobbyUI::Inst()->Bottom()->Select(UILobbyBottom::eViewType::TAB_1);
    ASSERT_FALSE(enemies->IsActiveInHierarchy());
    enemies->GetComponent<UILobbyStageEnemyView>()->Refresh(nullptr);
    RunFor(1);
    EXPECT_EQ(modelCount(), 0);
    // Asks for the preview's own state, since the hidden parent would make the hierarchy check
    // false in any case.
    for (const Ref<UILobbyUnitPreview>& preview : previews) EXPECT_FALSE(preview->GetNode()->IsActiveSelf());
}

using EnemyPreview = support::GameDataTest;

TEST_F(EnemyPreview, ShowsEachKindOnceWithTheBossOrElseAnEliteInTheMiddle) {
    const auto lineUp = [](std::vector<int> enemies) {
        TStage stage;
        stage.waves.resize(2);
        // Both waves hold the same enemies, so each uid comes in twice and must come out once.
        for (TWave& wave : stage.waves) wave.enemy_group = enemies;
        const auto [boss, others] = UILobbyStageEnemyView::BuildSlotLists(&stage);
        // The first number is the middle slot, with 0 when nobody takes it.
        std::vector<int> uids{boss ? boss->uid : 0};
        for (const TEnemy* enemy : others) uids.push_back(enemy->uid);
        return uids;
    };
    // 12001 is an elite twin, and 91001 has no row.
    EXPECT_THAT(lineUp({31002, 12001, 91001, 11001}), ElementsAre(0, 31002, 11001));
    // With no boss, 13001 takes the middle. When 44001 is there it takes that place and 13001
    // moves to the others, which come out with the higher uid first.
    EXPECT_THAT(lineUp({11001, 13001, 23001}), ElementsAre(13001, 23001, 11001));
    EXPECT_THAT(lineUp({11001, 13001, 44001}), ElementsAre(44001, 13001, 11001));
}

}  // namespace
}  // namespace game
