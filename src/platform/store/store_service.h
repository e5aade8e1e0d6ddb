#pragma once

#include <string>
#include <vector>

#include "base/enum.h"
#include "engine/async/event.h"
#include "engine/async/task.h"

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription, Unknown };

QS_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, SignatureInvalid,
        UserCancelled, PaymentDeclined, DuplicateTransaction, ValidationFailure, StoreNotConnected, PurchaseMissing,
        Unknown);

struct ProductDefinition {
    std::string Id;
    std::string StoreSpecificId;
    ProductType Type = ProductType::Consumable;
    double ListPrice = 0;  ///< In US dollars. A store with a price list of its own ignores it.
};

struct Product {
    ProductDefinition Definition;
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0;
};

enum class OrderState { Pending, Confirmed, Deferred, Failed };

struct Order {
    OrderState State = OrderState::Pending;
    std::vector<Product> Cart;
    std::string Receipt;
    PurchaseFailureReason FailureReason = PurchaseFailureReason::Unknown;
};

/// The platform's shop for real money. Outcomes arrive through the events, during the request or later. A paid
/// order stays pending, and is delivered again at every start, until the game confirms it.
class StoreService {
public:
    virtual ~StoreService() = default;

    virtual engine::Task<> StartOnlineServices(std::string environment) = 0;
    virtual engine::Task<> Connect() = 0;

    virtual void FetchProducts(const std::vector<ProductDefinition>& definitions) = 0;
    virtual const std::vector<Product>& Products() const = 0;
    /// Among the fetched products; null when there is none of that id.
    const Product* FindProduct(std::string_view id) const {
        for (const Product& product : Products()) {
            if (product.Definition.Id == id) return &product;
        }
        return nullptr;
    }

    virtual void PurchaseProduct(const Product& product) = 0;
    virtual void ConfirmPurchase(const Order& order) = 0;
    virtual void FetchPurchases() = 0;
    virtual std::vector<Order> Orders() const = 0;

    /// Takes the owner off every event.
    template <class Owner>
    void RemoveListeners(Owner* owner) {
        for (engine::EventBase* event : Events()) event->RemoveListeners(owner);
    }

    engine::Event<const std::string&> OnStoreDisconnected;
    engine::Event<const std::vector<Product>&> OnProductsFetched;
    engine::Event<const std::string&> OnProductsFetchFailed;
    engine::Event<const Order&> OnPurchasePending;
    engine::Event<const Order&> OnPurchaseConfirmed;  ///< The order is `Failed` when the confirmation did not work.
    engine::Event<const Order&> OnPurchaseFailed;
    engine::Event<const Order&> OnPurchaseDeferred;
    engine::Event<const std::vector<Order>&> OnPurchasesFetched;
    engine::Event<const std::string&> OnPurchasesFetchFailed;

private:
    std::vector<engine::EventBase*> Events() {
        return {&OnStoreDisconnected, &OnProductsFetched,   &OnProductsFetchFailed,
                &OnPurchasePending,   &OnPurchaseConfirmed, &OnPurchaseFailed,
                &OnPurchaseDeferred,  &OnPurchasesFetched,  &OnPurchasesFetchFailed};
    }
};

}  // namespace platform
