/*
 * Checks the shop's purchase rules and the offers and packages built on them, using small tables
 * written for each test. A test sets its rows, applies them, then sets what the player holds, buys
 * or moves the clock, and compares the outcome with exact amounts. Gem purchases, ads and cash
 * payments enter through different ShopManager calls, and the tests also cover what a payment sets
 * off elsewhere: offer chains, the first payment's gift and newbie days. The expected times depend
 * on the clock standing twelve hours before a day change when a test begins.
 */
#include "game/analytics/ads/ad_network_manager.h"
#include "game/economy/items/select_box.h"
#include "game/economy/offers/first_pay_manager.h"
#include "game/economy/offers/newbie_package.h"
#include "game/economy/offers/offer_manager.h"
#include "game/economy/offers/player_offer.h"
#include "game/economy/offers/stage_clear_package_manager.h"
#include "game/economy/shop/player_shop.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/helpers/facade.h"
#include "game/save/calendar.h"
#include "game/save/player_stage.h"
#include "game/support/tuned_player_test.h"

namespace game {
namespace {

using support::AdvanceClock;
using testing::ElementsAre;
using enum eShopPurchaseResult;

constexpr int64_t kHour = Calendar::kSecondsPerHour;
constexpr int64_t kDay = Calendar::kSecondsPerDay;

class Shop : public support::TunedPlayerTest {
protected:
    // Fires the trigger, then lists the IDs of whatever is active, in the manager's order. Offers
    // started by earlier triggers are included, so the list is not just what this trigger began.
    // Some tests call it only to fire the trigger and ignore the list.
    static std::vector<int> ActiveOffersAfter(eTriggerType trigger) {
        OfferManager::Inst()->Trigger(trigger);
        std::vector<int> ids;
        for (const auto& offer : OfferManager::Inst()->GetActiveOffers()) ids.push_back(offer->ID);
        return ids;
    }
};

// Each row is built to break a particular rule, and some would break a later one too, which pins
// down the order of the checks.
TEST_F(Shop, TheFirstRuleThatFailsRefusesThePurchaseAndNothingChanges) {
    // Two rewards but one amount: the GEM entry has nothing to pair with, and the receipt below
    // must hold the GOLD alone.
    SetRows<TShop>({{.Id = "once", .Rewards = {"GOLD", "GEM"}, .RewardAmount = {5}, .dailyCount = 1, .allCount = 1},
                    {.Id = "weekly",
                     .Rewards = {"GOLD"},
                     .RewardAmount = {5},
                     .Consume = "GEM",
                     .ConsumeAmount = 4,
                     .weeklyCount = 1},
                    {.Id = "dear", .Rewards = {"GOLD"}, .RewardAmount = {5}, .Consume = "GEM", .ConsumeAmount = 7},
                    {.Id = "sequel", .Rewards = {"GOLD"}, .RewardAmount = {5}, .prePurchaseId = "dear"},
                    {.Id = "typo", .Rewards = {"GOLD"}, .RewardAmount = {5}, .Consume = "Gem", .ConsumeAmount = 1},
                    {.Id = "empty", .Rewards = {"Gold"}, .RewardAmount = {5}, .Consume = "GEM", .ConsumeAmount = 1},
                    {.Id = "choice", .Rewards = {"SELECT_CORE_SKIN"}, .RewardAmount = {1}},
                    {.Id = "ad", .Rewards = {"GOLD"}, .RewardAmount = {5}, .isAd = true},
                    {.Id = "cash",
                     .ProductId = "x",
                     .Rewards = {"GOLD"},
                     .RewardAmount = {5},
                     .Consume = "GEM",
                     .ConsumeAmount = 99}});
    ApplyTables();
    // Ten gems pay the 4 for "weekly" and leave 6, one short of the 7 that "dear" costs.
    Hold(eItem::GEM, 10);
    EXPECT_THAT(Contents(ShopManager::Purchase("once").value()), ElementsAre(ItemAmount{eItem::GOLD, 5}));
    EXPECT_TRUE(ShopManager::Purchase("weekly"));
    EXPECT_EQ(Held(eItem::GEM), 6);

    // Taken after the two purchases that succeed, so all that follows must leave the save exactly
    // as it is here.
    const std::string before = Data().ToJson();
    // "once" has used up both its daily and its total limit, and the total one is reported. A
    // spent weekly limit shares the daily result. "typo" and "empty" differ from real item names
    // only in letter case, which is enough to make the row invalid. "ad" and "cash" pass the
    // check, the latter although its 99 gems are not there, because they are paid for in another
    // way.
    const std::pair<const char*, eShopPurchaseResult> cases[] = {{"once", SOLD_OUT},
                                                                 {"weekly", DAILY_SOLD_OUT},
                                                                 {"dear", NOT_ENOUGH_CURRENCY},
                                                                 {"sequel", PRE_PURCHASE_NEEDED},
                                                                 {"typo", NO_SPEC},
                                                                 {"empty", NO_SPEC},
                                                                 {"unknown", NO_SPEC},
                                                                 {"choice", SELECT_NEEDED},
                                                                 {"ad", OK},
                                                                 {"cash", OK}};
    for (const auto& [id, result] : cases) {
        EXPECT_EQ(ShopManager::CheckCanPurchase(id), result) << id;
        // Purchase must refuse even the rows whose check says OK, since an ad or a cash payment
        // has its own entry point. An invalid row must not pass for a free one either.
        EXPECT_FALSE(ShopManager::Purchase(id) || (result == NO_SPEC && ShopManager::IsFreeShop(id))) << id;
    }
    EXPECT_EQ(Data().ToJson(), before);
}

TEST_F(Shop, AnAdPaysForOnePurchaseWithinTheLimit) {
    SetRows<TShop>({{.Id = "ad", .Rewards = {"TRAIT_STONE"}, .RewardAmount = {5}, .dailyCount = 1, .isAd = true}});
    ApplyTables();
    Hold(eItem::TRAIT_STONE, 0);
    AdNetworkManager::Inst()->AdNetworkInit();
    _engine.StepSeconds(2);
    // The daily limit is 1, so the first ad is rewarded and the second attempt is turned down.
    for (const bool isGranted : {true, false}) {
        // Starts out empty, so a callback that never came would fail the comparison instead of
        // passing for a refusal.
        std::optional<bool> outcome;
        ShopManager::PurchaseWithAd("ad", [&](const ShopManager::Receipt& receipt) { outcome = receipt.has_value(); });
        _engine.StepUntil([&] { return outcome.has_value(); });
        EXPECT_EQ(outcome, isGranted);
    }
    // Five and not ten: the refused attempt added nothing.
    EXPECT_EQ(Held(eItem::TRAIT_STONE), 5);
}

TEST_F(Shop, ASelectBoxIsChosenFromPerKeyAndShowsAsTheChoice) {
    constexpr eItem kBox = eItem::SELECT_CORE_SKIN;
    SetRows<TShop>({{.Id = "choice", .Rewards = {"SELECT_CORE_SKIN"}, .RewardAmount = {1}}});
    ApplyTables();
    const auto options = SelectBoxManager::GetOptions(kBox);
    // The options come sorted with the rarest first.
    EXPECT_GT(options.front()->SpecItem->rarity, options.back()->SpecItem->rarity);
    // An option that belongs to another box is refused.
    EXPECT_FALSE(
        SelectBoxManager::Select(kBox, SelectBoxManager::GetOptions(eItem::SELECT_DOME_SKIN)[0]->id, "choice"));
    ASSERT_TRUE(SelectBoxManager::Select(kBox, options[1]->id, "choice"));

    // The choice was made under the key "choice". A claim that does not name this key finds no
    // selection, even with a box in hand.
    support::Give(kBox);
    EXPECT_FALSE(SelectBoxManager::TryClaim(kBox, "test", "test"));
    EXPECT_THAT(Contents(ShopManager::Purchase("choice").value()),
                ElementsAre(ItemAmount{options[1]->reward_id, options[1]->reward_count}));
    // The purchase delivered the chosen item directly and left the box given above untouched.
    EXPECT_EQ(Data().SelectBox->GetCount(kBox), 1);
    // Buying used up the selection, so the next purchase needs a new one.
    EXPECT_EQ(ShopManager::CheckCanPurchase("choice"), SELECT_NEEDED);
}

// Offers 4 and 5 have conditions this player does not meet, so they must stay out of every list.
// The other three show how weekType, prevOfferId and sortOrder work together as the week goes by.
TEST_F(Shop, OffersKeepToTheirDaysOrderAndPredecessors) {
    using enum eTriggerType;
    SetRows<TOffer>({{.Id = 1,
                      .active = true,
                      .sortOrder = 2,
                      .ActiveCount = 2,
                      .weekType = 0,
                      .trigger = Lobby,
                      .duration = 9 * kDay},
                     {.Id = 2,
                      .active = true,
                      .sortOrder = 1,
                      .weekType = 2,
                      .prevOfferId = 1,
                      .trigger = Lobby,
                      .duration = kHour},
                     {.Id = 3, .active = true, .weekType = 1, .trigger = FailGame, .duration = 9 * kDay},
                     {.Id = 4,
                      .active = true,
                      .weekType = 2,
                      .trigger = Lobby,
                      .condition = {eConditionType::IAPUser},
                      .flag = {1},
                      .duration = kHour},
                     {.Id = 5,
                      .active = true,
                      .weekType = 2,
                      .trigger = Lobby,
                      .condition = {eConditionType::Stage},
                      .flag = {1},
                      .duration = kHour}});
    SetRows<TOfferProduct>({});
    ApplyTables();
    EXPECT_THAT(ActiveOffersAfter(Lobby), ElementsAre(1));
    // The duration is 9 days, but the offer closes with the days its weekType allows, which end in
    // four and a half.
    EXPECT_EQ(Data().Offer->GetOffer(1)->GetRemainTime(), 4 * kDay + 12 * kHour);
    // Offer 3 has the right trigger but the wrong day, so only the running offer 1 is listed.
    EXPECT_THAT(ActiveOffersAfter(FailGame), ElementsAre(1));

    // Five days on, offer 1 has closed and the days of offer 3 have begun. Offer 2 still does not
    // start, although offer 1 has had its first run.
    AdvanceClock(5 * kDay);
    EXPECT_THAT(ActiveOffersAfter(Lobby), ElementsAre());
    EXPECT_THAT(ActiveOffersAfter(FailGame), ElementsAre(3));
    AdvanceClock(2 * kDay);
    // A full week after the start, this trigger begins the second and last run of offer 1. Offer 2
    // depends on that, so the trigger has to fire once more before both are listed.
    ActiveOffersAfter(Lobby);
    // Offer 2 comes first because its sortOrder is 1 against 2.
    EXPECT_THAT(ActiveOffersAfter(Lobby), ElementsAre(2, 1));
}

TEST_F(Shop, GrantedProductsAdvanceTheirOffersChainAndSellItOutUntilItsNextRun) {
    SetRows<TOffer>({{.Id = 1,
                      .active = true,
                      .weekType = 2,
                      .trigger = eTriggerType::Lobby,
                      .duration = kHour,
                      .coolTime = kDay}});
    // Product 10 names 11 as its predecessor, so the small one has to be bought before the big one
    // is on sale.
    SetRows<TOfferProduct>({{10, 1, "big", 1, 11}, {11, 1, "small", 1}});
    SetRows<ServerPriceTemplate>({{"small", 0.99f}, {"big", 4.99f}});
    SetRows<TShop>({{.Id = "a", .ProductId = "small"}, {.Id = "b", .ProductId = "big"}});
    ApplyTables();
    ActiveOffersAfter(eTriggerType::Lobby);
    const auto offer = Data().Offer->GetOffer(1);
    EXPECT_EQ(offer->GetMetProduct()->ID, 11);
    // The shop row is tied to the offer's product through the ProductId "small", and paying for it
    // moves the chain on to product 10.
    ShopManager::PurchaseWithIap("a");
    EXPECT_EQ(offer->GetMetProduct()->ID, 10);
    ShopManager::PurchaseWithIap("b");
    // 0.99 and 4.99 come to 99 + 499 = 598 cents.
    EXPECT_EQ(Data().Shop->PayAmountCents, 598);

    // The cooldown follows the hour of the run, so the next start is due 25 hours after the first.
    // At 24 hours there is still nothing, even though the offer sold out at once.
    AdvanceClock(kDay);
    EXPECT_THAT(ActiveOffersAfter(eTriggerType::Lobby), ElementsAre());
    AdvanceClock(kHour);
    ASSERT_THAT(ActiveOffersAfter(eTriggerType::Lobby), ElementsAre(1));
    // The new run starts the chain from its first product again, on the same offer object.
    EXPECT_EQ(offer->GetMetProduct()->ID, 11);
}

TEST_F(Shop, ANewbiePackageCountsFromItsGrantAndTheFirstPaymentsGiftComesOnce) {
    SetRows<TNewbiePackage>(
        {{1, 1, 1, {eItem::GEM}, {10}}, {2, 1, 2, {eItem::GEM}, {20}}, {3, 1, 3, {eItem::GEM}, {40}}});
    SetRows<TShop>({{.Id = "PACKAGE_NEWBIE_1", .ProductId = "x", .Rewards = {"PACKAGE_NEWBIE_1"}, .RewardAmount = {1}},
                    {.Id = "first_pay_gift", .Rewards = {"GEM"}, .RewardAmount = {100}}});
    ApplyTables();
    // Claims whatever can be claimed, again and again. Days 0 and 4 lie outside the package's
    // three days and must add nothing, and a gift or day already taken must not pay twice.
    const auto gemsAfterClaiming = [] {
        FirstPayManager::ClaimReward();
        for (int day = 0; day <= 4; ++day) NewbiePackageManager::ClaimDay(1, day);
        return Held(eItem::GEM);
    };
    Hold(eItem::GEM, 0);
    EXPECT_TRUE(NewbiePackageManager::HasVisiblePackage());
    EXPECT_EQ(gemsAfterClaiming(), 0);

    ShopManager::PurchaseWithIap("PACKAGE_NEWBIE_1");
    // The first payment's gift of 100 and day 1 with 10.
    EXPECT_EQ(gemsAfterClaiming(), 110);
    AdvanceClock(12 * kHour);
    // Twelve hours are enough for day 2 and its 20 gems, so days are counted by the calendar and
    // not in spans of 24 hours.
    EXPECT_EQ(gemsAfterClaiming(), 130);
    AdvanceClock(21 * kDay);
    // Day 3 can still be claimed three weeks later and adds the last 40.
    EXPECT_EQ(gemsAfterClaiming(), 170);
    EXPECT_FALSE(NewbiePackageManager::HasVisiblePackage());
}

TEST_F(Shop, AStagePackageIsDueFromItsClearedStageUntilALaterOneWasShown) {
    SetRows<TShop>({{.Id = "pack", .Category = eShopCategory::Package, .stageCondition = 2}});
    ApplyTables();
    const TShop& pack = *Facade::Spec()->TShop().Get("pack");
    // With a stageCondition of 2 the popup is not due when the stage is advanced to 2, only at 3.
    for (const int nextStage : {2, 3}) {
        Data().Stage->AdvanceNormalStage(nextStage);
        EXPECT_EQ(StageClearPackageManager::ShouldShowPopup(pack), nextStage == 3);
    }
    // Recording a package for stage 4 as shown silences this one, because its own stage is
    // earlier.
    Data().Shop->MarkStagePackageShown(4);
    EXPECT_FALSE(StageClearPackageManager::ShouldShowPopup(pack));
}

}  // namespace
}  // namespace game
