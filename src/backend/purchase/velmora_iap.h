#pragma once

#include <map>
#include <memory>
#include <vector>

#include "backend/purchase/purchase_results.h"
#include "engine/async/task.h"
#include "platform/store/store_service.h"

namespace backend {

class AbstractVelmoraIap;
class InitializeAgent;
class PurchaseAgent;

enum class EnumStoreType { GENERAL, ONESTORE, GALAXYSTORE, AMAZONSTORE };

struct CatalogItem {
    std::string Id;
    platform::ProductType Type = platform::ProductType::Consumable;
    double ListPrice = 0;                         ///< In US dollars; it is what the desktop's test store shows.
    std::map<std::string, std::string> StoreIds;  ///< By store name, where a store knows the product by another id.
};

struct IapInitializeParam {
    std::shared_ptr<AbstractVelmoraIap> Instance;  ///< Becomes the current agent unless there is one.
    std::optional<std::vector<CatalogItem>> Items;
    PendingPurchaseCallback OnPendingPurchase;
    std::string Metadata;
};

/// Holds the game's one purchase agent, for as long as the engine runs.
class VelmoraIap {
public:
    /// Null before the first `Initialize`.
    static AbstractVelmoraIap* Instance();
    static engine::Task<InitializeResult> Initialize(IapInitializeParam param);
    static void ReloadDomain();
};

/// A purchase agent turns a store's events into one awaitable result per step: initialise, buy, confirm. It deals in
/// consumables only. Verifying the receipt and granting the goods are the caller's work.
class AbstractVelmoraIap {
public:
    virtual ~AbstractVelmoraIap() = default;

    virtual EnumStoreType StoreType() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual engine::Task<InitializeResult> Initialize(IapInitializeParam param);
    virtual engine::Task<InitializeResult> InitializeIap(PendingPurchaseCallback onPendingPurchase) = 0;
    virtual engine::Task<RestoreResult> Restore(PendingPurchaseCallback onPendingPurchase) = 0;

    /// One at a time: a second purchase fails while the first is open.
    virtual engine::Task<PurchaseResult> Purchase(std::string productId) = 0;
    /// Consumes the product's pending order, after its goods were granted. One at a time.
    virtual engine::Task<bool> Confirm(std::string productId) = 0;
    /// `Confirm` with a callback.
    engine::Task<> ConfirmPendingPurchase(std::string productId, std::function<void(bool)> onConsume);

    virtual std::string GetPriceString(std::string_view productId) const = 0;
    virtual platform::ProductType GetProductType(std::string_view productId) const = 0;
    virtual double GetPrice(std::string_view productId) const = 0;
    virtual std::string GetCurrencyString(std::string_view productId) const = 0;
    virtual const platform::Product* GetProduct(std::string_view productId) const = 0;
    virtual void Reset() { _productCatalogItems.clear(); }

    const std::vector<CatalogItem>& ProductItems() const { return _productCatalogItems; }
    const CatalogItem* GetProductCatalogItem(std::string_view productId) const;

protected:
    struct StoreInfo {
        std::string ProductId;
        std::string StoreName;
    };

    static StoreInfo GetStoreInfo(const CatalogItem& item);
    static void CheckConsumable(platform::ProductType productType);

private:
    std::vector<CatalogItem> _productCatalogItems;
};

/// The agent over the platform's store.
class VelmoraIapGeneral final : public AbstractVelmoraIap {
public:
    /// Without a store it uses the platform's own.
    explicit VelmoraIapGeneral(std::shared_ptr<platform::StoreService> store = nullptr);
    ~VelmoraIapGeneral() override;

    EnumStoreType StoreType() const override { return EnumStoreType::GENERAL; }
    bool IsInitialized() const override;
    engine::Task<InitializeResult> InitializeIap(PendingPurchaseCallback onPendingPurchase) override;
    engine::Task<RestoreResult> Restore(PendingPurchaseCallback onPendingPurchase) override;
    engine::Task<PurchaseResult> Purchase(std::string productId) override;
    engine::Task<bool> Confirm(std::string productId) override;

    std::string GetPriceString(std::string_view productId) const override;
    platform::ProductType GetProductType(std::string_view productId) const override;
    double GetPrice(std::string_view productId) const override;
    std::string GetCurrencyString(std::string_view productId) const override;
    const platform::Product* GetProduct(std::string_view productId) const override;
    void Reset() override;

private:
    std::vector<platform::ProductDefinition> BuildProductDefinitions() const;
    void DisposeAgents();

    std::shared_ptr<platform::StoreService> _store;
    std::shared_ptr<InitializeAgent> _initializeAgent;
    std::shared_ptr<PurchaseAgent> _purchaseAgent;
};

}  // namespace backend
