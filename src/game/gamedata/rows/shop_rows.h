// What the game sells: shop products, offers, passes, gachas and the beginner packages.
#pragma once

#include "game/gamedata/columns.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/lobby_enums.h"

namespace game {

/// A price of the store.
struct ServerPriceTemplate {
    QS_COLUMNS(
        (std::string, Id)
        (float, Price)  // US dollars
    );
};

/// A product of the server's own shop. Loaded and not read.
struct ServerShop {
    QS_COLUMNS(
        (std::string, Id)
        (std::string, Category)
        (std::string, Name)
        (bool, IsCashCheckRequired)
        (std::string, ProductId, .references = "ServerPriceTemplate")
    );

    const ServerPriceTemplate* ProductIdToData = nullptr;
};

/// A product: paid in cash (ProductId), by an ad (isAd), with an item (Consume), or free. A limit of 0 is no limit.
struct TShop {
    QS_COLUMNS(
        (std::string, Id)
        (int, UUID)  // not read
        (eShopCategory, Category)
        (std::string, ProductId, .references = "ServerPriceTemplate")
        (std::vector<std::string>, Rewards)  // item names
        (std::vector<int>, RewardAmount)
        (std::string, Consume)  // item name
        (int, ConsumeAmount)
        (std::string, prePurchaseId)  // a product that must be bought first
        (int, levelCondition)
        (int, stageCondition)  // cleared normal stages
        (int, dailyCount)
        (int, weeklyCount)
        (int, monthlyCount)
        (int, limitCount)  // in all; stays listed when sold out
        (int, allCount)  // in all; leaves the list when sold out
        (bool, isDouble)  // a badge only
        (bool, isAd)
        (int, sale)  // the number on the discount badge
        (int, sortOrder)
        (std::string, MainImage)
        (std::string, MainName)  // text key
        (std::string, slotName)  // template
    );

    const ServerPriceTemplate* ProductIdToData = nullptr;
};

/// An offer that appears for a while after its trigger.
struct TOffer {
    QS_COLUMNS(
        (int, Id)
        (bool, active)
        (int, appearOrder)  // not read
        (int, sortOrder)
        (int, ActiveCount)  // activations in all; 0 for no limit
        (int, PurchaseCount)  // not read
        (int, weekType)  // 0 weekdays, 1 weekends, otherwise any day
        (int, prevOfferId)
        (eSceneType, scene)  // not read
        (eTriggerType, trigger)
        (std::vector<eConditionType>, condition)
        (std::vector<int>, flag)  // the value of each condition
        (int, duration)  // seconds
        (int, coolTime)  // seconds
    );
};

/// A product of an offer.
struct TOfferProduct {
    QS_COLUMNS(
        (int, Id)
        (int, offerID)
        (std::string, productID)
        (int, purchaseCount)  // per activation; 0 for no limit
        (int, purchaseCondition)  // a product that must be bought first
        (std::string, buttonName)  // not read
        (std::string, popupName)
        (std::string, shopSlotName)  // not read
    );
};

/// A pass with its free, paid and premium tracks.
struct TPass {
    QS_COLUMNS(
        (int, id)
        (ePassType, passType)
        (std::string, nameKey)  // not read
        (ePassProgressType, progressType)
        (bool, isLocal)  // the game starts it by itself
        (std::int64_t, durationSec)  // 0 never expires
        (std::int64_t, coolTime)  // seconds
        (bool, hasPremium)  // not read
        (std::string, paidShopId)
        (std::string, premiumShopId)
    );
};

/// One level of a pass.
struct TPassLevel {
    QS_COLUMNS(
        (int, id)
        (int, passId)
        (int, level)
        (int, exp)  // cumulative
        (std::vector<eItem>, freeRewardType)
        (std::vector<int>, freeRewardValue)
        (std::vector<eItem>, paidRewardType)
        (std::vector<int>, paidRewardValue)
        (std::vector<eItem>, premiumRewardType)
        (std::vector<int>, premiumRewardValue)
        (bool, highlight)
    );
};

/// A gacha, paid in currencyA while the player has enough and else in currencyB.
struct TGacha {
    QS_COLUMNS(
        (int, id)
        (eItem, gachaItem)
        (int, specialRewardCount)  // every so many draws grant specialReward instead
        (eItem, specialReward)
        (eItem, currencyA)
        (int, currencyARequire)  // per draw
        (eItem, currencyB)
        (int, currencyBRequire)
        (int, gachaACount)  // draws of the first button
        (int, amount_A)
        (int, gachaBCount)  // draws of the second button
        (int, amount_B)
    );

    /// Whether the player can pay so many draws in currencyA.
    bool UseCurrencyA(int multiplier) const;
    eItem GetActiveCurrency(int multiplier) const;
    int64_t GetActiveCurrencyCost(int multiplier) const;
};

/// One day's reward of a beginner package.
struct TNewbiePackage {
    QS_COLUMNS(
        (int, index)
        (int, packageId)  // the n of PACKAGE_NEWBIE_n
        (int, day)
        (std::vector<eItem>, rewardType)
        (std::vector<int>, rewardAmount)
    );
};

}  // namespace game
