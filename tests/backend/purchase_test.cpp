/*
 * Follows purchases from initialisation through buying to confirmation, against two stores.
 * TestStore keeps its orders in a file and shows what survives a new launch; ManualStore leaves
 * the later events to the test, which fixes the order in which things happen. An outcome arrives
 * either through the task of the open purchase or, when no open purchase matches, through the
 * callback that fills delivered.
 */
#include <gmock/gmock.h>

#include "backend/purchase/velmora_iap.h"
#include "platform/store/test_store.h"
#include "support/backend_rig.h"
#include "support/log_capture.h"

namespace backend {
namespace {

using namespace platform;
using enum EnumResult;

/// A store in which nothing happens after the initialisation unless the test makes it.
struct ManualStore final : StoreService {
    engine::Task<> StartOnlineServices(std::string) override { return {}; }
    // A test can put in a task that never ends, to hold the initialisation open.
    engine::Task<> Connect() override { return connecting; }
    void FetchProducts(const std::vector<ProductDefinition>& definitions) override {
        for (const auto& definition : definitions) products.push_back({definition});
        OnProductsFetched.Dispatch(products);
    }
    const std::vector<Product>& Products() const override { return products; }
    void PurchaseProduct(const Product&) override {}
    void ConfirmPurchase(const Order&) override {}
    void FetchPurchases() override { OnPurchasesFetched.Dispatch(orders); }
    std::vector<Order> Orders() const override { return orders; }

    Order OrderOf(std::string_view id, OrderState state) const {
        // The receipt nests JSON in strings twice: Payload holds json, which in turn holds
        // orderId, so "o1" comes out after three parses.
        return {state, {*FindProduct(id)}, R"({"Payload":"{\"json\":\"{\\\"orderId\\\":\\\"o1\\\"}\"}"})"};
    }

    engine::Task<> connecting;
    std::vector<Product> products;
    std::vector<Order> orders;
};

class Purchases : public support::EngineTest {
protected:
    engine::Task<InitializeResult> Initialize(std::shared_ptr<StoreService> over) {
        // The instance is global, so the one from an earlier launch or test is dropped before a
        // new initialisation.
        VelmoraIap::ReloadDomain();
        return VelmoraIap::Initialize({std::make_shared<VelmoraIapGeneral>(std::move(over)), catalog,
                                       [this](const PurchaseResult& result) { delivered.push_back(result); }});
    }

    /// Starts the test store on the same file each time, as a new launch does.
    void Launch(bool playerBuys = true) {
        const auto testStore = std::make_shared<TestStore>(platform->DataPath() / "orders");
        testStore->AskPlayer = [=](const Product&) { return engine::CompletedTask(playerBuys); };
        ASSERT_EQ(Await(Initialize(testStore)).Result, SUCCESS);
    }

    static AbstractVelmoraIap& Agent() { return *VelmoraIap::Instance(); }

    support::LogCapture log;
    std::vector<CatalogItem> catalog = {{.Id = "gems", .ListPrice = 0.99}, {.Id = "pass", .ListPrice = 5}};
    std::shared_ptr<ManualStore> store = std::make_shared<ManualStore>();
    std::vector<PurchaseResult> delivered;
};

TEST_F(Purchases, AnOrderComesBackAtEachLaunchUntilItIsConfirmed) {
    Launch();
    EXPECT_EQ(Agent().GetPriceString("pass"), "$5.00");
    const PurchaseResult first = Await(Agent().Purchase("gems"));
    ASSERT_EQ(first.Result, SUCCESS);
    EXPECT_EQ(first.LocalizedPrice, 0.99);

    Launch();
    // The order was paid but not confirmed, so the new launch hands it over through the callback,
    // with the same id.
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].OrderId, first.OrderId);
    EXPECT_FALSE(Await(Agent().Confirm("pass")));
    EXPECT_TRUE(Await(Agent().Confirm("gems")));

    Launch();
    // delivered is not emptied between launches, so a count of still 1 means that the confirmed
    // order did not return.
    EXPECT_EQ(delivered.size(), 1u);
    EXPECT_NE(Await(Agent().Purchase("gems")).GetGooglePurchaseToken().value(), first.GetGooglePurchaseToken().value());
}

TEST_F(Purchases, FailuresAreResults) {
    VelmoraIapGeneral idle(store);
    EXPECT_EQ(Await(idle.Purchase("gems")).FailReason.Message, "IAP Service not initialized.");
    EXPECT_FALSE(Await(idle.Confirm("gems")));

    Launch(/*playerBuys=*/false);
    const PurchaseResult cancelled = Await(Agent().Purchase("gems"));
    EXPECT_EQ(std::pair(cancelled.FailReason.Code, cancelled.FailReason.Message),
              std::pair(4, std::string("UserCancelled")));
    EXPECT_FALSE(cancelled.GetGooglePurchaseToken());
    EXPECT_EQ(Await(Agent().Purchase("moon")).FailReason.Code, 2);

    // Nothing completes this task, so the first initialisation is still running when the second is
    // refused and the disconnection ends it.
    const engine::CompletionSource<> never;
    store->connecting = never.GetTask();
    const auto initializing = Initialize(store);
    EXPECT_THROW(Await(Agent().InitializeIap(nullptr)), std::logic_error);
    store->OnStoreDisconnected.Dispatch("gone");
    EXPECT_EQ(Await(initializing).FailReason.Message, "Store disconnected: gone");

    catalog[0].Type = ProductType::Subscription;
    // The connection still never completes, so the subscription must be refused before it is
    // awaited, and by an exception, not a failed result.
    EXPECT_THROW(Await(Initialize(store)), std::invalid_argument);
}

TEST_F(Purchases, NeitherAnotherProductNorASecondCallDisturbsAnOpenOne) {
    Await(Initialize(store));
    const auto buying = Agent().Purchase("gems");
    EXPECT_EQ(Await(Agent().Purchase("pass")).FailReason.Message, "ExistingPurchasePending");
    // An order for another product goes to the callback and leaves the open purchase waiting.
    store->OnPurchasePending.Dispatch(store->OrderOf("pass", OrderState::Pending));
    EXPECT_FALSE(buying.IsCompleted());
    EXPECT_EQ(delivered.at(0).ProductId, "pass");
    store->orders = {store->OrderOf("gems", OrderState::Pending)};
    store->OnPurchasePending.Dispatch(store->orders[0]);
    EXPECT_EQ(buying.Result().OrderId, "o1");

    const auto confirming = Agent().Confirm("gems");
    // The first confirmation stays open until the store's event, so a repeated one is turned down
    // at once.
    EXPECT_FALSE(Await(Agent().Confirm("gems")));
    store->OnPurchaseConfirmed.Dispatch(store->OrderOf("gems", OrderState::Confirmed));
    EXPECT_TRUE(confirming.Result());

    const auto abandoned = Agent().Purchase("gems");
    Agent().Reset();
    EXPECT_EQ(abandoned.Result().Result, FAIL);
}

TEST_F(Purchases, ADeferredPurchaseIsWatchedUntilItIsPaidOrGone) {
    Await(Initialize(store));
    for (const EnumResult outcome : {SUCCESS, FAIL}) {
        delivered.clear();
        const auto buying = Agent().Purchase("gems");
        store->orders = {store->OrderOf("gems", OrderState::Deferred)};
        store->OnPurchaseDeferred.Dispatch(store->orders[0]);
        // The purchase itself ends as PENDING; the final outcome comes later, through the
        // callback.
        EXPECT_EQ(buying.Result().Result, PENDING);
        engine.StepSeconds(6);
        EXPECT_TRUE(delivered.empty());

        // Listed as Pending means paid, missing from the list means gone. The state is set first
        // because an emptied list has no element 0.
        store->orders[0].State = OrderState::Pending;
        if (outcome == FAIL) store->orders.clear();
        // No event is dispatched here: the change has to be found by looking at the store's orders
        // again as time passes.
        engine.StepSeconds(15);
        ASSERT_EQ(delivered.size(), 1u);
        EXPECT_EQ(std::pair(delivered[0].Result, delivered[0].ProductId), std::pair(outcome, std::string("gems")));
    }
}

}  // namespace
}  // namespace backend
