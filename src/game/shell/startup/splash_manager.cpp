/*
 * Runs the start-up as one chain of awaited steps, each of which may rely on those before it. Init
 * calls StartUp, which opens the session, initialises the game data, loads the player, initialises
 * the managers, and then prefetches, saves and reports. Game data and texts arrive through events
 * during the session's start and are recorded in two flags. A step that returns false or throws
 * ends the chain, and Init then swaps the working node for the stopped one instead of going to the
 * lobby.
 */
#include "game/shell/startup/splash_manager.h"

#include "engine/async/wait.h"
#include "engine/frame_costs.h"
#include "engine/scene/binder.h"
#include "framework/helpers/application.h"
#include "framework/module/assets/addressable_system.h"
#include "framework/module/scene/director.h"
#include "framework/module/task_token_manager.h"
#include "framework/module/time_system.h"
#include "framework/utils/kiv.h"
#include "game/analytics/ads/ad_network_manager.h"
#include "game/analytics/log_manager.h"
#include "game/analytics/mmp_manager.h"
#include "game/battle_ui/damage_text_manager.h"
#include "game/battle_ui/fx_manager.h"
#include "game/economy/calendars/content_reset_system.h"
#include "game/economy/calendars/energy_recharge_manager.h"
#include "game/economy/items/gacha_system.h"
#include "game/economy/items/item_system.h"
#include "game/economy/offers/first_pay_manager.h"
#include "game/economy/offers/newbie_package.h"
#include "game/economy/offers/offer_manager.h"
#include "game/economy/offers/stage_clear_package_manager.h"
#include "game/economy/shop/iap_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/language_manager.h"
#include "game/gamedata/stage_manager.h"
#include "game/helpers/facade.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_model.h"
#include "game/save/player_stage.h"
#include "game/shell/badges/red_dot_manager.h"
#include "game/shell/effects/ui_fx_manager.h"
#include "game/shell/notification_manager.h"
#include "game/shell/option_manager.h"
#include "game/shell/popups/popup_common.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/universal_scene_handler.h"
#include "game/social/leaderboard_system.h"
#include "game/social/patrol_manager.h"
#include "game/social/post_system.h"
#include "game/social/store_achievement_manager.h"
#include "platform/platform.h"

namespace game {
namespace {

using framework::kiv;

/// The window, the frame rate and the formats are the engine's, so only the restart's lock is left to set.
void InitSettings() {
    framework::SingletonSetting::IsLock = false;
}

// Checks once and does not wait: without a connection it shows the popup and returns false, which
// ends this start-up.
bool WaitForInternetConnection() {
    if (platform::Platform::Current().IsReachable()) return true;
    kiv::LogColor("[SplashManager] No internet connection", framework::LogColors::kRed);
    PopupCommon::ShowNoInternet();
    return false;
}

// Needs a session that has initialised, since both ids come from NetClientManager. Sending the
// user id is not awaited, so it cannot hold up the start.
void SetAnalyticsIdentity() {
    const std::string uid = std::to_string(NetClientManager::Uid());
    const base::DateTime now = framework::TimeSystem::Inst()->CurrentTime();
    LogManager::PropertyServiceLogin(uid);
    LogManager::UserPropertySetOnce("player_id", NetClientManager::PlayerId());
    LogManager::UserPropertySet("last_login_time", now.ToString(LogManager::TIME_PATTERN));
    LogManager::SetAnalyticsUserId(uid).Forget();
}

engine::Task<bool> InitPlayerData() {
    Facade::Player = std::make_shared<PlayerModel>();
    if (co_await PDManager::SetPlayerData()) co_return true;
    // Only a load that left an error text is reported as a damaged save; any other failure returns
    // false without a popup from here.
    if (!PDManager::LoadError().empty()) PopupCommon::ShowFatalError(PopupCommon::TextOf("Error_Save_Damaged"));
    co_return false;
}

// The comma fold runs from left to right, so the order of the template arguments is the order of
// initialisation, and each call returns before the next begins. Results are discarded.
template <class... Managers>
void InitializeInOrder() {
    (Managers::Inst()->Initialize(), ...);
}

// Runs after the game data and the player are loaded. The order of the lists matters:
// OptionManager stands in the first because SoundManager, last in the second, subscribes to it and
// reads its switches. A new manager belongs after those it uses.
void InitSystem() {
    InitializeInOrder<PopupManager, ToastManager, RedDotManager, LanguageManager, OptionManager,
                      framework::TaskTokenManager, FxManager, UIFxManager>();
    InitializeInOrder<PDManager, ItemSystem, ContentResetSystem, MissionConditionManager, StoreAchievementManager,
                      PatrolManager, EnergyRechargeManager, DamageTextManager, GachaSystem, ShopManager, PostSystem,
                      LeaderboardSystem, OfferManager, FirstPayManager, NewbiePackageManager, StageClearPackageManager,
                      SoundManager>();
    AdNetworkManager::Inst()->AdNetworkInit();
    // Not awaited, so the start-up goes on while this may still be running.
    framework::AddressableSystem::Initialize().Forget();
}

engine::Task<> PrefetchStages() {
    const PlayerStage& stages = *PDManager::Data().Stage;
    // The stage numbers are copied here, before the first suspension. The stages are then fetched
    // one type at a time: with normal 12 and elite 3, stage 12 of NORMAL finishes before stage 3
    // of ELITE begins.
    const std::pair<eStageType, int> reached[] = {{eStageType::NORMAL, stages.NormalClearedStage},
                                                  {eStageType::ELITE, stages.EliteClearedStage},
                                                  {eStageType::EQUIP_DUNGEON, stages.EquipDungeonClearedStage},
                                                  {eStageType::SHIELD_DUNGEON, stages.ShieldDungeonClearedStage}};
    for (const auto& [type, stage] : reached) co_await StageManager::Inst()->PrefetchStagesAsync(stage, type);
}

// Called last in StartUp, so a start that fails earlier sends none of these events.
void ReportStart() {
    const Ref<LogManager> log = LogManager::Inst();
    log->PROGRESS(LogManager::Enum_AppEventProgress::GameStart);
    log->LOGIN(LogManager::LOGIN_TYPE_APP_START);
    log->STATE_INFO();
    log->PROGRESS(LogManager::Enum_AppEventProgress::SplashLoaded);
}

}  // namespace

QS_COMPONENT(SplashManager);

void SplashManager::Bind(engine::Binder& binder) {
    binder.Link("goWorking", _goWorking);
    binder.Link("goStopped", _goStopped);
    binder.Handler("OnClickQuit", framework::Utils::ExitGame);
}

engine::Task<> SplashManager::Init() {
    Facade::CurrentSceneType = eSceneType::SPLASH;
    InitSettings();

    bool isReady = false;
    // Anything thrown by a step leaves isReady false, so it ends in the same stopped view as a
    // step that returns false.
    try {
        isReady = co_await StartUp();
    } catch (const std::exception& error) {
        kiv::LogException(error);
        PopupCommon::ShowFatalError(PopupCommon::TextOf("Error_Start_Failed"));
    }
    if (!isReady) {
        _goWorking->SetActive(false);
        _goStopped->SetActive(true);
        co_return;
    }

    IsInitialized = true;
    // The director may still be busy with a load at this point, and the lobby is asked for only
    // once it is idle.
    co_await engine::WaitWhile([] { return framework::Director::Inst()->IsLoading(); });
    UniversalSceneHandler::GoToLobby();
}

engine::Task<bool> SplashManager::StartUp() {
    if (!co_await GrpcInitialize()) co_return false;
    {
        // The braces end this scope before the awaited steps below, so their waiting is not
        // counted as spec cost. The managers' block does the same.
        const engine::CostScope cost("start-up", "spec");
        Facade::Spec()->Initialize();
        MmpManager::Instance()->Initialize();
    }
    co_await NotificationManager::Inst()->Initialize();
    // Comes before InitSystem and PrefetchStages; the latter reads the player's cleared stages.
    if (!co_await InitPlayerData()) co_return false;
    {
        const engine::CostScope cost("start-up", "managers");
        InitSystem();
    }
    co_await IAPManager::Inst()->InitializeAsync();
    co_await PrefetchStages();
    co_await PDManager::SaveImmediately();
    ReportStart();
    co_return true;
}

engine::Task<bool> SplashManager::GrpcInitialize() {
    // Must precede InitializeAsync, whose data reaches this class only through these events.
    // Registered later, they could be missed and both flags would stay false.
    RegisterEvents();
    // The short circuit keeps the client from being started when there is no connection.
    if (!WaitForInternetConnection() || !co_await NetClientManager::Instance().InitializeAsync()) co_return false;
    // A session can open without usable data, so success needs both flags as well.
    if (!_hasGameData || !_hasTexts) {
        PopupCommon::ShowFatalError(PopupCommon::TextOf("Error_Game_Data"));
        co_return false;
    }
    SetAnalyticsIdentity();
    co_return true;
}

void SplashManager::RegisterEvents() {
    NetClientManager::OnGameSpecDataLoaded->AddListener(this, &SplashManager::OnGameSpecDataLoaded);
    NetClientManager::OnLanguageSpecDataLoaded->AddListener(this, &SplashManager::OnLanguageSpecDataLoaded);
}

// The events belong to NetClientManager, not to this component, so its listeners are taken off
// when it is disabled.
void SplashManager::UnregisterEvents() {
    NetClientManager::OnGameSpecDataLoaded->RemoveListeners(this);
    NetClientManager::OnLanguageSpecDataLoaded->RemoveListeners(this);
}

void SplashManager::OnGameSpecDataLoaded(const NetClientManager::RelayGameSpec& spec) {
    kiv::LogColor(base::Format("[SplashManager] OnGameSpecDataLoaded - specData :: {0}", spec.Version));
    // Data that fails to load leaves _hasGameData false, which GrpcInitialize later reports as
    // Error_Game_Data.
    if (!Facade::Spec()->Load(spec.Data, spec.Version)) return;
    Facade::Spec()->InitSpecData();
    _hasGameData = true;
}

void SplashManager::OnLanguageSpecDataLoaded(const std::string& text) {
    kiv::LogColor(base::Format("[SplashManager] OnLanguageSpecDataLoaded - specData :: {0} bytes", text.size()));
    // After a restart the texts may be newer ones, and adding to the old would keep every old one.
    Facade::Spec()->ClearLocalizeData();
    Facade::Spec()->InitLocalizeData(text);
    _hasTexts = true;
}

}  // namespace game
