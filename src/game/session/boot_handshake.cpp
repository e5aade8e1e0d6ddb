// The server's half of every start-up: the version check, the game data and texts, and the login.
#include "api/auth_client.h"
#include "api/lobby_client.h"
#include "api/spec_client.h"
#include "engine/async/wait.h"
#include "engine/frame_costs.h"
#include "framework/helpers/application.h"
#include "framework/module/time_system.h"
#include "game/analytics/mmp_manager.h"
#include "game/gamedata/language.h"
#include "game/gamedata/spec_databases.h"
#include "game/gamedata/spec_tables.h"
#include "game/prelude.h"
#include "game/session/server_call.h"
#include "game/shell/popups/popup_common.h"
#include "storage/lz4_size_prefixed_block.h"

namespace game {
namespace {

using namespace server_call;
using storage::IRuntimeSpecDataCache;
using Download = decltype(&api::SpecClient::GetSpecDataAsync);

constexpr auto kAll = storage::SpecDataSource::All;

// Runs the whole decode and drops its result. Only a throw matters here: a block that does not
// decompress or parse makes Fetch treat the download as failed.
void CheckGameData(const api::SpecDataResponse& response) {
    SpecTables::FromMessagePack(storage::LZ4SizePrefixedBlock::Decompress(response.Data));
}

void CheckLanguageData(const api::SpecDataResponse& response) {
    base::FromJsonText<TempLocalize>(response.GetDataAsString());
}

// Plain text has no format to parse, so emptiness is the only sign of damage tested here. It is
// turned into an exception because that is the one signal Fetch understands from a check.
void CheckPlainText(const api::SpecDataResponse& response) {
    if (response.GetDataAsString().empty()) throw std::runtime_error("It does not unpack.");
}

/// A download that `check` throws on has failed. In the cache it would outrank the good data for ever.
NetClientManager::Answer<api::SpecDataResponse> Fetch(Download download, int version,
                                                      void (*check)(const api::SpecDataResponse&)) {
    api::SpecGetRequest request;
    request.Version = version;
    // Without a Spec client, Call completes at once with a failed result, so nothing here touches
    // a null client. The request is a local of the coroutine and therefore outlives the wait for
    // the answer.
    const auto result = co_await Call(NetClientManager::Instance().Spec, download, request);
    // No popup appears for a failed download, because the callers fall back to the stored data and
    // the boot goes on.
    if (!result.IsSuccess()) co_return std::nullopt;
    try {
        check(*result.Response);
    } catch (const std::exception& error) {
        LogRed("[NetClient] The download of version {0} is damaged: {1}", version, error.what());
        co_return std::nullopt;
    }
    co_return result.Response;
}

/// One of the two payloads that are text.
struct TextSpec {
    // The member pointers let ChooseText run one path for both texts. The entries of a row must
    // belong to the same payload, or one text would be read or saved as the other.
    int (IRuntimeSpecDataCache::*storedVersion)(storage::SpecDataSource);
    std::optional<std::string> (IRuntimeSpecDataCache::*stored)(storage::SpecDataSource);
    bool (IRuntimeSpecDataCache::*save)(int, std::string_view);
    Download download;
    void (*check)(const api::SpecDataResponse&);
};

constexpr TextSpec kLanguage{&IRuntimeSpecDataCache::GetSpecLanguageVersion, &IRuntimeSpecDataCache::GetSpecLanguage,
                             &IRuntimeSpecDataCache::SaveSpecLanguage, &api::SpecClient::GetLanguageDataAsync,
                             CheckLanguageData};
constexpr TextSpec kEtc{&IRuntimeSpecDataCache::GetSpecEtcVersion, &IRuntimeSpecDataCache::GetSpecEtc,
                        &IRuntimeSpecDataCache::SaveSpecEtc, &api::SpecClient::GetEtcSpecDataAsync, CheckPlainText};

struct VersionedText {
    int version = 0;
    std::string text;
};

// With version 7 stored and 9 asked for, this downloads; with 9 stored it does not. A failed or
// damaged download falls through to the stored text, so the caller then gets version 7 with its
// text, or an empty text when none is stored.
engine::Task<VersionedText> ChooseText(TextSpec spec, int version) {
    IRuntimeSpecDataCache& cache = RuntimeSpecDataCache::Spec();
    const int storedVersion = (cache.*spec.storedVersion)(kAll);
    if (storedVersion < version) {
        if (const auto response = co_await Fetch(spec.download, version, spec.check)) {
            VersionedText downloaded{version, response->GetDataAsString()};
            (cache.*spec.save)(response->Version, downloaded.text);
            co_return downloaded;
        }
    }
    VersionedText stored{storedVersion, {}};
    {
        const engine::CostScope cost("data", "stored texts");
        stored.text = (cache.*spec.stored)(kAll).value_or("");
    }
    co_return stored;
}

/// True when the player wants to play on.
engine::Task<bool> OfferUpdate() {
    // The popup is answered after this function has returned, so each callback holds its own copy
    // of the source instead of a reference to the local. The task stays pending until one of them
    // sets a result.
    const engine::CompletionSource<bool> playsOn;
    const auto update = [playsOn] {
        framework::Utils::GoToStore();
        playsOn.TrySetResult(false);
    };
    PopupCommon::ShowOptionalUpdate(update, [playsOn] { playsOn.TrySetResult(true); });
    return playsOn.GetTask();
}

}  // namespace

// The order matters: Initialize makes the backend client ready for the calls, and the version
// answer supplies the numbers that the data checks compare against. A missing version answer or a
// failed login ends the boot with false. A failed data download does not, since the checks then
// announce what is stored.
engine::Task<bool> NetClientManager::InitializeAsync() {
    Initialize();
    LogGreen("[GRPC] InitializeAsync - Done.");

    const auto versions = co_await CheckVersionAsync();
    if (!versions) co_return false;
    LogGreen("[GRPC] CheckVersionAsync - Done.");

    // Reading and decoding the tables and the texts each take a good part of a frame, so each has frames of its own
    // and the splash's spinner goes on turning.
    co_await CheckGameSpecData(versions->SpecVersion);
    co_await engine::NextFrame();
    co_await CheckLanguageSpecData(versions->LanguageVersion);
    LogGreen("[GRPC] CheckSpecDataAsync - GameSpecVersion: {0}, LanguageSpecVersion: {1}, EtcSpecVersion: {2} - Done.",
             _gameSpecVersion, _languageSpecVersion, _etcSpecVersion);

    const auto login = co_await AuthenticateAsync();
    if (!login) co_return false;
    _isNewUser = login->IsNewUser;
    co_await TryAutoLinkSocialAsync();
    MmpManager::Instance()->MmpLogin();
    LogGreen("[GRPC] AuthenticateAsync - Done.");
    co_return true;
}

NetClientManager::Answer<api::CheckVersionResponse> NetClientManager::CheckVersionAsync() {
    const auto result = co_await Call(Lobby, &api::LobbyClient::CheckVersionAsync);
    if (!Succeeded(result, "[NetClient] CheckVersion - Error Code " + MessageOf(result))) co_return std::nullopt;

    const api::CheckVersionResponse& response = *result.Response;
    // Reached only after a successful answer, so a failed version check does not initialize the
    // time system.
    framework::TimeSystem::Initialize(base::DateTime::FromUnixMilliseconds(Time::UnixMilliseconds()).ToUnixSeconds());
    LogGreen("[NetClient] CheckVersion - spec v{0}, language v{1}, etc v{2}", response.SpecVersion,
             response.LanguageVersion, response.EtcSpecVersion);
    LogYellow("[NetClient] CheckVersion - {0}", response.UpdateStatus);
    // None means either that the call failed or that this version may not play on. InitializeAsync
    // stops in both cases and needs no popup of its own, because the player has been told by then.
    co_return co_await MayPlayThisVersion(response) ? result.Response : std::nullopt;
}

// Maintenance is tested first and so wins over any update status. A forced update shows its popup
// and refuses at once, while an optional one waits for the player's choice. Every other status
// lets the boot continue.
engine::Task<bool> NetClientManager::MayPlayThisVersion(api::CheckVersionResponse response) {
    if (response.IsUnderMaintenance) {
        LogRed("[NetClient] CheckVersion - Under maintenance");
        PopupCommon::ShowMaintenance();
        co_return false;
    }
    switch (response.UpdateStatus) {
        case api::UpdateStatus::FORCE:
            LogRed("[NetClient] CheckVersion - Force update required");
            OnForceUpdate.Dispatch();
            PopupCommon::ShowForceUpdate(framework::Utils::GoToStore);
            co_return false;
        case api::UpdateStatus::OPTIONAL:
            LogYellow("[NetClient] CheckVersion - Optional update available");
            OnOptionalUpdate.Dispatch();
            co_return co_await OfferUpdate();
        default: co_return true;
    }
}

engine::Task<> NetClientManager::CheckGameSpecData(int specVersion) {
    IRuntimeSpecDataCache& cache = RuntimeSpecDataCache::Spec();
    RelayGameSpec spec;
    {
        // The braces end the measurement before the download, so network time is not counted as
        // the cost of reading the stored tables.
        const engine::CostScope cost("data", "stored tables");
        spec = {cache.GetSpecGameVersion(kAll), cache.GetSpecGame(kAll).value_or(base::Bytes())};
    }
    // Equal versions count as current: with 12 stored and 12 asked for, nothing is downloaded. A
    // stored version above the server's is kept too.
    if (spec.Version >= specVersion) {
        LogYellow("CheckGameSpecData - Load cached game spec data - version :: {0}", spec.Version);
    } else if (auto response = co_await Fetch(&api::SpecClient::GetSpecDataAsync, specVersion, CheckGameData)) {
        spec = {response->Version, std::move(response->Data)};
        // Fetch has already decoded these bytes once as a test, so only a block that passed
        // reaches the cache.
        cache.SaveSpecGame(spec.Version, spec.Data);
        LogYellow("CheckGameSpecData - Load server game spec data - version :: {0}", spec.Version);
    } else {
        LogYellow("CheckGameSpecData - Load cached game spec data due to server load failure - version :: {0}",
                  spec.Version);
    }
    // Set before the event goes out, so a listener that reads GameSpecVersion() sees the version
    // of the data it is given.
    _gameSpecVersion = spec.Version;
    co_await engine::NextFrame();
    OnGameSpecDataLoaded->Dispatch(spec);
}

engine::Task<> NetClientManager::CheckLanguageSpecData(int version) {
    const VersionedText chosen = co_await ChooseText(kLanguage, version);
    _languageSpecVersion = chosen.version;
    co_await engine::NextFrame();
    OnLanguageSpecDataLoaded->Dispatch(chosen.text);
}

// Follows the same choice as the language text, but announces the result without first waiting for
// another frame.
engine::Task<> NetClientManager::CheckEtcData(int version) {
    const VersionedText chosen = co_await ChooseText(kEtc, version);
    _etcSpecVersion = chosen.version;
    OnEtcDataLoaded->Dispatch(chosen.text);
}

}  // namespace game
