// The game's one facade over the server.
// TODO: only what the stages and the save ask for is here; the boot handshake, the login and all other calls are
// missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "api/player_data_client.h"
#include "api/shop_client.h"
#include "engine/async/task.h"
#include "framework/pattern/singleton_behaviour.h"

namespace game {

class NetClientManager final : public framework::SingletonBehaviour<NetClientManager> {
public:
    /// TODO: true once the boot has made the level client.
    bool HasLevelClient() const { return false; }
    /// The newer of the cached and the shipped record.
    std::optional<std::string> GetLevelDataFromCache(std::string_view group, std::string_view levelId) const;
    /// TODO: ask the server for newer records and cache them.
    engine::Task<> CheckLevelDataRange(std::string /*group*/, std::string /*startLevelId*/, int /*count*/) {
        return {};
    }

    /// TODO: the login sets these two.
    int64_t Uid() const { return 0; }
    bool IsNewUser() const { return _isNewUser; }
    void SetNewUser(bool isNewUser) { _isNewUser = isNewUser; }

    // TODO: the logs, the error popups, and one retry of a failed save.
    engine::Task<std::optional<api::PlayerDataListResponse>> LoadUserDataAsync(std::vector<std::string> listKey);
    engine::Task<backend::ApiResult<>> SaveUserDataAsync(base::OrderedMap<std::string, std::string> dicData,
                                                         bool showErrorPopup = true);
    engine::Task<backend::ApiResult<api::ShopPurchaseIapResult>> PurchaseWithIapAsync(
        std::string shopId, std::string receipt, std::string orderId, double currencyPrice, std::string currencyCode);

    /// TODO: the boot makes the clients.
    std::optional<api::PlayerDataClient> PlayerData;
    std::optional<api::ShopClient> Shop;

private:
    bool _isNewUser = false;
};

}  // namespace game
