// Shop products, offers, passes, gachas, privileges and profile pictures.

#include <algorithm>
#include <set>

#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "pack/data/checker.h"

namespace pack {
namespace {

using namespace game;

void CheckProductExists(Checker& check, const Blame& blame, const std::string& id) {
    check.That(id.empty() || check.TShop().Get(id), blame, "TShop has no row \"{}\"", id);
}

void CheckProducts(Checker& check) {
    std::set<std::string_view> storeIds;
    for (const TShop& product : check.TShop().All()) {
        check.Paired({product, "RewardAmount"}, product.RewardAmount.size(), product.Rewards.size());
        for (const std::string& item : product.Rewards) check.Item({product, "Rewards"}, item);
        if (!product.Consume.empty()) check.Item({product, "Consume"}, product.Consume);
        CheckProductExists(check, {product, "prePurchaseId"}, product.prePurchaseId);

        if (!product.MainName.empty()) check.Text({product, "MainName"}, product.MainName);
        if (!product.MainImage.empty()) check.Sprite({product, "MainImage"}, product.MainImage);
        if (!product.slotName.empty()) check.Template({product, "slotName"}, product.slotName);

        if (product.ProductId.empty()) continue;
        check.That(product.ProductIdToData, {product, "ProductId"}, "ServerPriceTemplate has no row \"{}\"",
                   product.ProductId);
        check.That(storeIds.insert(product.ProductId).second, {product, "ProductId"},
                   "an earlier row has it, so a purchase that the store hands back could not be told apart");
    }
}

void CheckOffers(Checker& check) {
    for (const TOffer& offer : check.TOffer().All()) {
        check.That(offer.prevOfferId <= 0 || check.TOffer().Get(offer.prevOfferId), {offer, "prevOfferId"},
                   "TOffer has no id {}", offer.prevOfferId);
    }
    for (const TOfferProduct& product : check.TOfferProduct().All()) {
        check.That(check.TOffer().Get(product.offerID), {product, "offerID"}, "TOffer has no id {}", product.offerID);
        const TOfferProduct* earlier = check.TOfferProduct().Get(product.purchaseCondition);
        check.That(product.purchaseCondition <= 0 || (earlier && earlier->offerID == product.offerID),
                   {product, "purchaseCondition"}, "is no product of the same offer");
    }
}

void CheckPasses(Checker& check) {
    for (const TPass& pass : check.TPass().All()) {
        CheckProductExists(check, {pass, "paidShopId"}, pass.paidShopId);
        CheckProductExists(check, {pass, "premiumShopId"}, pass.premiumShopId);
        check.That(pass.isLocal, {pass, "isLocal"}, "must be true, or nothing starts the pass");

        const RowList<TPassLevel> levels = SpecExtension::GetByPassId(check.TPassLevel(), pass.id);
        check.That(!levels.empty(), {pass, "id"}, "TPassLevel has no rows for it");
        for (std::size_t i = 1; i < levels.size(); ++i) {
            check.That(levels[i]->exp > levels[i - 1]->exp, {*levels[i], "exp"}, "is cumulative, and must rise");
        }
    }
    for (const TPassLevel& level : check.TPassLevel().All()) {
        check.Paired({level, "freeRewardValue"}, level.freeRewardValue.size(), level.freeRewardType.size());
        check.Paired({level, "paidRewardValue"}, level.paidRewardValue.size(), level.paidRewardType.size());
        check.Paired({level, "premiumRewardValue"}, level.premiumRewardValue.size(), level.premiumRewardType.size());
    }
}

void CheckPackagesAndPrivileges(Checker& check) {
    for (const TNewbiePackage& day : check.TNewbiePackage().All()) {
        check.Paired({day, "rewardAmount"}, day.rewardAmount.size(), day.rewardType.size());
    }
    for (const TPrivilegeReward& reward : check.TPrivilegeReward().All()) {
        check.Paired({reward, "rewardValues"}, reward.rewardValues.size(), reward.rewardTypes.size());
    }

    const std::set<std::string_view> effects = {"removeAd",     "patrolInfinity", "energyMax", "patrolTime",
                                                "patrolReward", "dungeonKey",     "StageSpeed"};
    for (const TPrivilege& privilege : check.TPrivilege().All()) {
        check.That(effects.contains(privilege.effectType), {privilege, "effectType"}, "nothing reads this effect");
        check.That(SpecExtension::ToSpecialItem(privilege.privilegeType) != eItem::NONE, {privilege, "privilegeType"},
                   "must be 0 or 1");
    }
}

void CheckAvatars(Checker& check) {
    const auto avatars = check.TAvatar().All();
    for (const TAvatar& avatar : avatars) check.Item({avatar, "itemName"}, avatar.itemName);
    check.Needs(avatars.empty() || std::ranges::count(avatars, eConditionType::None, &TAvatar::conditionType) > 0,
                "TAvatar", "an avatar with the condition None, for a new player");
}

const Rules kRules{CheckProducts, CheckOffers, CheckPasses, CheckPackagesAndPrivileges, CheckAvatars};

}  // namespace
}  // namespace pack
