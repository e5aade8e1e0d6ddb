/*
 * Launches the real game against the in-process server and steps it frame by frame until a
 * condition holds. The waiting helpers go through RunUntil, which bounds them, and EnterLobby adds
 * the player's progress on the way to the lobby. The platform and the server switches outlive a
 * launch, so a relaunch finds them as they were.
 */
#include "game/support/booted_game_test.h"

#include "framework/module/scene/director.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/helpers/facade.h"
#include "game/save/player_content.h"
#include "game/save/player_stage.h"
#include "game/shell/popups/popup_common.h"
#include "game/shell/popups/popup_manager.h"
#include "local_server/in_process_server.h"

namespace support {

using namespace game;

void BootedGameTest::Kill() {
    _engine.reset();
    Facade::Player.reset();
}

void BootedGameTest::Launch() {
    Kill();
    _engine.emplace(engine::EngineConfig{.contentFolder = PackedContentFolder().string()});
    // The server is installed before Start, so that it is in place when the splash begins.
    local_server::InProcessServer::Install(platform::WebPacing::Stepped, _server);
    _engine->Start("Splash");
}

void BootedGameTest::EnterLobby(int stage) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return PDManager::Inst()->IsInitialized(); }));
    Data().Stage->AdvanceNormalStage(stage);
    Data().Content->CheckAndUnlockAll();
    for (const TTutorial& row : Facade::Spec()->TTutorial().All()) Data().Content->SetTutorialCompleted(row.index);
    Facade::InitCurrentStage();
    ASSERT_TRUE(AwaitStart());
}

bool BootedGameTest::AwaitStart() {
    return RunUntil([] {
        return Facade::CurrentSceneType != eSceneType::SPLASH && !PDManager::SaveLock() &&
               !framework::SingletonSetting::IsLock && !framework::Director::Inst()->IsLoading();
    });
}

bool BootedGameTest::RunUntil(const std::function<bool()>& condition) {
    constexpr int kFrameLimit = 120 * 60;
    // The limit is 7200 frames. The condition is tested before each step and once more at the end,
    // so it must be repeatable.
    for (int frame = 0; frame < kFrameLimit && !condition(); ++frame) _engine->Step();
    return condition();
}

void BootedGameTest::RunFor(double seconds) {
    for (double run = 0; run < seconds; run += engine::Engine::kFrameSeconds) _engine->Step();
}

void BootedGameTest::AnswerMessage(bool isOk) {
    const auto isAsking = [] {
        // A box that is closing still counts as opened, so it is ruled out here.
        return PopupManager::IsOpened(ePopupType::COMMON) && !PopupManager::GetPopup<PopupCommon>()->IsHiding();
    };
    ASSERT_TRUE(RunUntil(isAsking));
    const Ref<PopupCommon> message = PopupManager::GetPopup<PopupCommon>();
    isOk ? message->OnClickOk() : message->Hide();
}

}  // namespace support
