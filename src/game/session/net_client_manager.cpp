/*
 * Starts the backend client from the platform's and the backend's settings, creates and clears the
 * area clients, and turns failed calls into a log line and a popup. Creation and clearing both go
 * through ForEachClient, so they cover the same set. The two error functions meet in
 * ShowNetworkError, which shows nothing unless the manager is started.
 */
#include "game/session/net_client_manager.h"

#include "api/auth_client.h"
#include "api/driftmark_like_client.h"
#include "api/driftmark_post_client.h"
#include "api/leaderboard_client.h"
#include "api/level_client.h"
#include "api/lobby_client.h"
#include "api/player_data_client.h"
#include "api/post_client.h"
#include "api/shop_client.h"
#include "api/spec_client.h"
#include "game/session/server_call.h"
#include "game/shell/popups/popup_common.h"
#include "platform/platform.h"

namespace game {
namespace {

using namespace server_call;

/// Stands in for the reason when no answer came that could give one.
constexpr std::string_view kNoAnswerCode = "Network";

void ShowNetworkError(const std::string& code, const std::string& message) {
    // A restart cancels the calls under way. That is nothing for the player to read about.
    if (!NetClientManager::Instance().IsStarted()) return;
    PopupCommon::ShowNetworkError(code.empty() && message.empty() ? std::string(kNoAnswerCode) : code, message);
}

}  // namespace

bool NetClientManager::Initialize() {
    const platform::Platform& platform = platform::Platform::Current();
    backend::NetClientConfig config;
    config.BaseUrl = backend::BackendSettings::Current().BaseUrl;
    config.Store = CurrentStore;
    config.BundleName = platform.PackageId();
    config.Version = platform.AppVersion();
    Startup(std::move(config));
    return true;
}

void NetClientManager::ForEachClient(const auto& visit) {
    const auto visitAll = [&](auto&... clients) { (visit(clients), ...); };
    // A client member left out of this list is neither created nor reset, and Call fails at once
    // for as long as it is null.
    visitAll(Auth, Driftmark_Like, Driftmark_Post, Leaderboard, Level, Lobby, PlayerData, Post, Shop, Spec);
}

void NetClientManager::CreateClients(const backend::SharedConfig& internalConfig) {
    ForEachClient(
        [&]<class Client>(std::shared_ptr<Client>& client) { client = std::make_shared<Client>(internalConfig); });
}

// Once the pointers are null, Call answers with a cancelled result instead of reaching a client.
void NetClientManager::ClearClients() {
    ForEachClient([](auto& client) { client.reset(); });
}

void NetClientManager::ShowResponseError(const backend::ApiResult<>& apiResult) {
    LogRed("[GrpcManager] ShowResponseError - Code: {0}, Message: {1}", ErrorTypeOf(apiResult), MessageOf(apiResult));
    ShowNetworkError(ErrorTypeOf(apiResult), MessageOf(apiResult));
}

void NetClientManager::ShowExceptionError(const std::exception_ptr& exception) {
    // A result can fail without holding an exception; then there is nothing to describe.
    if (!exception) return;
    const std::string message = engine::DescribeError(exception);
    LogRed("[GrpcManager] ShowExceptionError - {0}", message);
    ShowNetworkError("", message);
}

}  // namespace game
