/*
 * Checks that a cash purchase is granted exactly once if it was paid and never otherwise, whatever
 * interrupts it. The tests run a real purchase against a test store and a test server, break it
 * off by relaunching or by making a server route fail, then launch again and count gems, payments
 * and open orders. An order stays open in the store until its grant has been saved, and it is the
 * next launch that finishes it.
 */
#include "game/economy/items/item_system.h"
#include "game/economy/shop/iap_manager.h"
#include "game/economy/shop/player_shop.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/support/server_player_test.h"
#include "platform/store/test_store.h"
#include "support/log_capture.h"

namespace game {
namespace {

// A row that can be bought only once, which the sold-out test relies on.
constexpr const char* kRow = "gem_1_first";
constexpr const char* kSaveRoute = "/api/player-data/set";
constexpr const char* kVerifyRoute = "/api/shop/purchase-iap";

class StorePurchase : public support::ServerPlayerTest {
protected:
    /// Launches, and gives open orders the time to complete.
    void LaunchWithStore() {
        ASSERT_TRUE(Launch());
        // Set after every launch, on the store that is then current. It notes whether the player
        // was asked and paid, which is what the grants are measured against.
        platform::TestStore::Current()->AskPlayer = [this](const platform::Product&) {
            _isPaid = _isWillingToPay;
            return engine::CompletedTask(_isPaid);
        };
        Await(IAPManager::Inst()->InitializeAsync());
        _engine->StepSeconds(3);
    }

    // Returns the running task, so a caller may either await it or drop it halfway.
    static engine::Task<bool> Buy() { return IAPManager::Inst()->TryPurchase(kRow, {}, "attempt"); }
    static size_t OpenOrders() { return platform::TestStore::Current()->Orders().size(); }

    // Counts from the default gem amount, so it needs a save that gained gems from nothing but
    // this row.
    static void ExpectGranted(int times) {
        const int64_t gained = ItemSystem::GetAmount(eItem::GEM) - SpecExtension::Get(eItem::GEM)->defaultAmount;
        EXPECT_EQ(gained, times * ShopManager::GetReward(kRow).front().amount);
        EXPECT_EQ(PDManager::Data().Shop->PayCount, times);
    }

    support::LogCapture _log;
    bool _isWillingToPay = true;
    bool _isPaid = false;
};

// The purchase is repeated from a clean state and cut off after 0, 1, 2 and more frames, until one
// attempt finishes before the cut.
TEST_F(StorePurchase, KilledInAnyFrameItIsGrantedExactlyOnceIfItWasPaid) {
    int killsAfterPaying = 0;
    for (int frames = 0;; ++frames) {
        SCOPED_TRACE(frames);
        ForgetEverything();
        _isPaid = false;
        LaunchWithStore();
        const engine::Task<bool> purchase = Buy();
        _engine->StepFrames(frames);
        const bool hasEnded = purchase.IsCompleted();
        // Counts the cuts that matter most: the money is taken, but the purchase is not complete.
        killsAfterPaying += _isPaid && !hasEnded;

        // The first launch has to make up for what is missing, and the second must not grant it
        // again.
        for (int launch = 0; launch < 2; ++launch) {
            LaunchWithStore();
            ExpectGranted(_isPaid ? 1 : 0);
            EXPECT_EQ(OpenOrders(), 0u);
        }
        if (hasEnded) break;
        // Ends the loop with a failure if the purchase never completes.
        ASSERT_LT(frames, 60);
    }
    EXPECT_GE(killsAfterPaying, 3) << "while storing the record, verifying and storing the grant";
}

// Whether verifying or saving fails, the attempt reports failure and grants nothing, yet the paid
// order is kept.
TEST_F(StorePurchase, WhileTheServerFailsTheOrderStaysOpenForTheNextLaunch) {
    for (const char* route : {kVerifyRoute, kSaveRoute}) {
        SCOPED_TRACE(route);
        ForgetEverything();
        LaunchWithStore();
        _server->FailingRoutes[route] = {};
        EXPECT_FALSE(Await(Buy()));
        ExpectGranted(0);
        EXPECT_EQ(OpenOrders(), 1u);

        _server->FailingRoutes.clear();
        LaunchWithStore();
        ExpectGranted(1);
    }
}

TEST_F(StorePurchase, AGrantThatCouldNotBeStoredIsNotConfirmedAndComesAgain) {
    LaunchWithStore();
    // The listener runs when the gems change, so saving starts to fail only once the grant is
    // under way. The purchase still succeeds for the player, but its order must stay open.
    ItemSystem::AddListener(eItem::GEM, this, [this] { _server->FailingRoutes[kSaveRoute] = {}; });
    EXPECT_TRUE(Await(Buy()));
    EXPECT_EQ(OpenOrders(), 1u);

    _server->FailingRoutes.clear();
    LaunchWithStore();
    // The loaded save lacks the lost grant, so granting again gives one in total, not two.
    ExpectGranted(1);
    EXPECT_EQ(OpenOrders(), 0u);
}

TEST_F(StorePurchase, AUsedReceiptGrantsNothingToASaveThatNeverOrderedIt) {
    LaunchWithStore();
    // The lock keeps the grant out of the save, although the receipt has already been verified.
    ItemSystem::AddListener(eItem::GEM, this, [] { PDManager::SetSaveLock(true); });
    Await(Buy());

    // Launched without starting the store, so the open order cannot be completed before the record
    // of it is erased and that state is saved.
    ASSERT_TRUE(Launch());
    PDManager::Data().Shop->LastPurchases.clear();
    ASSERT_TRUE(Await(PDManager::SaveImmediately()));
    for (int launch = 0; launch < 2; ++launch) LaunchWithStore();
    ExpectGranted(0);
}

TEST_F(StorePurchase, ACancelledAttemptLeavesTheRecordOfAnOpenOrderAlone) {
    LaunchWithStore();
    const std::string& product = Facade::Spec()->TShop().Get(kRow)->ProductId;
    PDManager::Data().Shop->SetLastPurchaseShopId(product, "earlier");
    _isWillingToPay = false;
    // A cancelled attempt must not leave its own shop id in the record, as the earlier order still
    // needs it.
    EXPECT_FALSE(Await(Buy()));
    EXPECT_EQ(PDManager::Data().Shop->GetLastPurchaseShopId(product), "earlier");
}

TEST_F(StorePurchase, ASoldOutRowNeverReachesTheStore) {
    LaunchWithStore();
    EXPECT_TRUE(Await(Buy()));
    // Cleared so that it would turn true again if the store asked the player a second time.
    _isPaid = false;
    EXPECT_FALSE(Await(Buy()));
    EXPECT_FALSE(_isPaid);
}

TEST(StoreFailure, IsNamedByTheFirstWordThatFits) {
    // Matching ignores letter case, and the order of the words counts: a message with both
    // "payment" and "NETWORK" is a network failure.
    const std::pair<const char*, const char*> cases[] = {{"UserCancelled", "user_cancelled"},
                                                         {"PaymentDeclined", "payment_declined"},
                                                         {"payment: NETWORK down", "network"},
                                                         {"DuplicateTransaction", "already_owned"},
                                                         {"SignatureInvalid", "server_validation_failed"},
                                                         {"", "unknown"}};
    for (const auto& [message, reason] : cases)
        EXPECT_EQ(IAPManager::MapFailReason({.FailReason = {0, message}}), reason);
}

}  // namespace
}  // namespace game
