#pragma once

#include <filesystem>

#include "platform/store/store_service.h"

namespace base {
class FieldList;
}

namespace platform {

/// The desktop's store. It charges nothing and says so on its sheet, but otherwise behaves like a real one: it
/// keeps an order on disk, and delivers it again at each start, until the game has confirmed it.
class TestStore final : public StoreService, public std::enable_shared_from_this<TestStore> {
public:
    /// The engine's one, with its orders in the data folder.
    static const std::shared_ptr<TestStore>& Current();

    explicit TestStore(std::filesystem::path ordersFile);

    engine::Task<> StartOnlineServices(std::string) override { return {}; }
    engine::Task<> Connect() override;
    void FetchProducts(const std::vector<ProductDefinition>& definitions) override;
    const std::vector<Product>& Products() const override { return _products; }
    void PurchaseProduct(const Product& product) override { Sell(product).Forget(); }
    void ConfirmPurchase(const Order& order) override;
    void FetchPurchases() override { DeliverOrders().Forget(); }
    std::vector<Order> Orders() const override;

    /// Asks whether the player wants to buy. By default it shows the sheet; a test without a screen answers itself.
    std::function<engine::Task<bool>(Product)> AskPlayer;

private:
    struct StoredOrder {
        std::string ProductId;
        std::string Receipt;

        void Fields(base::FieldList& fields);
    };

    engine::Task<> Sell(Product product);
    engine::Task<> DeliverOrders();
    void LoadOrders();
    /// False, with nothing changed, when they cannot be written.
    bool StoreOrders(std::vector<StoredOrder> orders);

    std::filesystem::path _ordersFile;
    std::vector<Product> _products;
    std::vector<StoredOrder> _unconfirmed;
    bool _hasRedelivered = false;
};

}  // namespace platform
