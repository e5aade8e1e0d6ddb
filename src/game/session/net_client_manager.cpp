#include "game/session/net_client_manager.h"

#include "game/gamedata/spec_databases.h"

namespace game {

std::optional<std::string> NetClientManager::GetLevelDataFromCache(std::string_view group,
                                                                   std::string_view levelId) const {
    return RuntimeSpecDataCache::Level().GetLevelData(group, levelId, storage::SpecDataSource::All);
}

engine::Task<std::optional<api::PlayerDataListResponse>> NetClientManager::LoadUserDataAsync(
    std::vector<std::string> listKey) {
    co_return (co_await PlayerData.value().ListAsync(listKey)).Response;
}

engine::Task<backend::ApiResult<>> NetClientManager::SaveUserDataAsync(
    base::OrderedMap<std::string, std::string> dicData, bool) {
    api::PlayerDataSetRequest request;
    request.PlayerDatas = std::move(dicData);
    co_return co_await PlayerData.value().SetAsync(request);
}

engine::Task<backend::ApiResult<api::ShopPurchaseIapResult>> NetClientManager::PurchaseWithIapAsync(
    std::string shopId, std::string receipt, std::string orderId, double currencyPrice, std::string currencyCode) {
    api::ShopPurchaseWithIapRequest request;
    request.ShopId = std::move(shopId);
    request.Receipt = std::move(receipt);
    request.OrderId = std::move(orderId);
    request.CurrencyPrice = currencyPrice;
    request.CurrencyCode = std::move(currencyCode);
    co_return co_await Shop.value().PurchaseWithIapAsync(request);
}

}  // namespace game
