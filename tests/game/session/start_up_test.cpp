/*
 * Runs the start of the game from the splash with steps that fail, saves and game data that are
 * damaged, and data newer than what is shipped. Most tests change what the server answers, launch,
 * and then expect either a start or a stop on the splash with a message. Where the save matters,
 * it is written to the server first and compared after a later start that succeeds. Two tests
 * build the engine themselves to choose their own web service, which has to be provided before the
 * Splash scene starts.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "engine/ui/text.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/spec_databases.h"
#include "game/helpers/facade.h"
#include "game/save/player_info.h"
#include "game/session/net_client_manager.h"
#include "game/shell/popups/popup_common.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/universal_scene_handler.h"
#include "game/support/booted_game_test.h"
#include "local_server/http_host.h"
#include "local_server/in_process_server.h"
#include "platform/net/curl_web_service.h"
#include "storage/lz4_size_prefixed_block.h"

namespace game {
namespace {

using testing::IsEmpty;

constexpr auto kAll = storage::SpecDataSource::All;
// Used both as an offset on the served versions and as a version of its own, so it has to stay
// above every shipped version for the comparisons to hold.
constexpr int kNewer = 1'000'000;

class StartUp : public support::BootedGameTest {
protected:
    static int ShippedVersion() { return SpecDataResourceLoader::Spec().GetSpecGameVersion(); }

    // Both conditions are needed: a splash without a popup may just be a slow start, and a popup
    // can also be open in a later scene.
    bool StopsWithAMessage() {
        RunFor(5);
        return Facade::CurrentSceneType == eSceneType::SPLASH && PopupManager::IsOpened(ePopupType::COMMON);
    }
};

TEST_F(StartUp, AFailedStepStopsOnTheSplashAndLeavesTheSaveAlone) {
    EnterLobby();
    ItemSystem::Add(eItem::GEM, 777, "CHEAT", "test");
    const int64_t gems = ItemSystem::GetAmount(eItem::GEM);
    ASSERT_TRUE(Await(PDManager::SaveImmediately()));

    for (const char* route : {"/api/lobby/check-version", "/api/auth/authenticate", "/api/player-data/list"}) {
        // Three routes by three statuses make nine launches. Status 200 is among them, so a status
        // that reads as success must not by itself let the start go on.
        for (const int status : {0, 200, 500}) {
            _server->FailingRoutes = {{route, {.Status = status}}};
            Launch();
            EXPECT_TRUE(StopsWithAMessage()) << route << " " << status;
        }
    }

    _server->FailingRoutes.clear();
    Launch();
    ASSERT_TRUE(AwaitStart());
    // The amount was saved before the nine stopped starts, so it would differ if one of them had
    // written a fresh player over the save.
    EXPECT_EQ(ItemSystem::GetAmount(eItem::GEM), gems);
}

TEST_F(StartUp, AFirstStartThatNeverSavedStillGetsItsPlayerAtTheNext) {
    _server->FailingRoutes = {{"/api/player-data/set", {}}};
    Launch();
    ASSERT_TRUE(AwaitStart());

    _server->FailingRoutes.clear();
    Launch();
    ASSERT_TRUE(AwaitStart());
    // The second start finds no saved player although it is not the first launch, and it still has
    // to hand out what a new player gets.
    EXPECT_GT(Data().Info->AppFirstDay, 0);
    EXPECT_GT(ItemSystem::GetAmount(eItem::ENERGY), 0);
}

TEST_F(StartUp, ASaveThatDoesNotParseStopsEveryStartAndIsNeverOverwritten) {
    EnterLobby();
    ASSERT_TRUE(Await(PDManager::SaveImmediately()));
    // Keeps the running game from saving a good Stage over the broken one before the launch. The
    // broken entry is sent directly through the session, with text where a number belongs.
    PDManager::SetSaveLock(true);
    ASSERT_TRUE(Await(NetClientManager::Instance().SaveUserDataAsync({{"Stage", R"({"NormalClearedStage":"x"})"}}))
                    .IsSuccess());
    // The second round is the proof that nothing was overwritten: had the first start replaced the
    // broken save, this one would get past the splash.
    for (int start = 0; start < 2; ++start) {
        Launch();
        EXPECT_TRUE(StopsWithAMessage());
    }
}

TEST_F(StartUp, ADownloadThatFailsFallsBackOnTheShippedData) {
    _server->ServedFolder = support::PackedContentFolder();
    _server->VersionOffset = kNewer;
    // The server still announces newer versions; just the two downloads fail. The game has to run
    // on the shipped version and show no message.
    _server->FailingRoutes = {{"/api/spec/data", {}}, {"/api/spec/language", {}}};
    EnterLobby();
    EXPECT_EQ(NetClientManager::GameSpecVersion(), ShippedVersion());
    EXPECT_FALSE(PopupManager::IsOpened(ePopupType::COMMON));
}

TEST_F(StartUp, ADamagedDownloadIsNeitherUsedNorCached) {
    _engine.emplace(engine::EngineConfig{.contentFolder = support::PackedContentFolder().string()});
    auto config = local_server::ServerConfig::OfThisPlatform(support::PackedContentFolder(), kNewer);
    // Both blocks are compressed correctly, but the text inside is broken JSON, so the damage
    // shows up after unpacking and not before.
    config.Served.GameData.Block = config.Served.Language.Block =
        storage::LZ4SizePrefixedBlock::CompressFromUtf8String("{x");
    engine::Engine::Provide<platform::WebService>(
        std::make_unique<local_server::InProcessServer>(config, platform::WebPacing::Stepped, _server));
    _engine->Start("Splash");

    ASSERT_TRUE(AwaitStart());
    EXPECT_TRUE(_log.Contains("is damaged"));
    EXPECT_EQ(RuntimeSpecDataCache::Spec().GetSpecGameVersion(kAll), ShippedVersion());
    EXPECT_LT(RuntimeSpecDataCache::Spec().GetSpecLanguageVersion(kAll), kNewer);
}

TEST_F(StartUp, GameDataThatDoesNotLoadStopsTheStartAndLeavesTheSaveAlone) {
    EnterLobby();
    ItemSystem::Add(eItem::GEM, 777, "CHEAT", "test");
    const int64_t gems = ItemSystem::GetAmount(eItem::GEM);
    ASSERT_TRUE(Await(PDManager::SaveImmediately()));
    // Newer than anything shipped or served, so it is the one chosen, and it does not unpack.
    const std::uint8_t damaged[] = {1, 2, 3, 4};
    ASSERT_TRUE(RuntimeSpecDataCache::Spec().SaveSpecGame(kNewer, damaged));

    Launch();
    ASSERT_TRUE(StopsWithAMessage());
    const auto popup = PopupManager::GetPopup<PopupCommon>();
    EXPECT_EQ(popup->GetNode()->FindDescendant("txtDesc")->GetComponent<engine::Text>()->GetText(),
              "The game's data could not be loaded. Check your connection and start the game again.");

    const auto shipped = SpecDataResourceLoader::Spec().GetSpecGame();
    ASSERT_TRUE(shipped);
    // Good data goes in one version higher, 1,000,001 against 1,000,000, so it is chosen over the
    // damaged entry that is still cached.
    ASSERT_TRUE(RuntimeSpecDataCache::Spec().SaveSpecGame(kNewer + 1, *shipped));
    Launch();
    ASSERT_TRUE(AwaitStart());
    EXPECT_EQ(ItemSystem::GetAmount(eItem::GEM), gems);
}

TEST_F(StartUp, OverHttpNewerDataIsDownloadedAndKept) {
    using namespace std::chrono;
    local_server::Server server(local_server::ServerConfig::OfThisPlatform(support::PackedContentFolder(), kNewer));
    const local_server::HttpHost host(server, 0);
    // The address is read from the running host and has to be set before the engine starts and
    // sends its first request.
    platform::Platform::Current().Settings().Override("backend", "baseUrl", host.Url());
    _engine.emplace(engine::EngineConfig{
        .contentFolder = support::PackedContentFolder().string(),
        .startUnixMilliseconds = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count()});
    engine::Engine::Provide<platform::WebService>(
        std::make_unique<platform::CurlWebService>(platform::WebPacing::Stepped));
    _engine->Start("Splash");

    ASSERT_TRUE(AwaitStart());
    EXPECT_EQ(NetClientManager::GameSpecVersion(), ShippedVersion() + kNewer);
    EXPECT_EQ(RuntimeSpecDataCache::Spec().GetSpecGameVersion(kAll), ShippedVersion() + kNewer);
    EXPECT_GT(NetClientManager::GetLevelVersionFromCache("TStage_NORMAL", "1"), kNewer);
    EXPECT_TRUE(PDManager::LastSaveTime());
    // The server and its host are locals and are destroyed when this body ends, before the fixture
    // is. The game is ended here while they still exist.
    Kill();
}

TEST_F(StartUp, TenRestartsKeepThePlayerAndLogNoError) {
    EnterLobby();
    const int64_t uid = NetClientManager::Uid();
    for (int restart = 1; restart <= 10; ++restart) {
        // Every other one starts from a battle.
        if (restart % 2 == 0) UniversalSceneHandler::GoToInGame();
        UniversalSceneHandler::GoToSplash();
        // The repeated request must not count as a session of its own. The first start counts 1,
        // so restart 1 gives 2 and restart 10 gives 11.
        UniversalSceneHandler::GoToSplash();
        ASSERT_TRUE(RunUntil([] { return Facade::CurrentSceneType == eSceneType::SPLASH; }));
        ASSERT_TRUE(AwaitStart());
        EXPECT_EQ(Data().Info->TotalSessionCount, restart + 1);
    }
    EXPECT_EQ(NetClientManager::Uid(), uid);
    EXPECT_THAT(_log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game
