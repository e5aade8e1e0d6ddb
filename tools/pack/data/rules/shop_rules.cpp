// Shop products, offers, passes, gachas, privileges and profile pictures.

#include <algorithm>
#include <set>

#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "pack/data/checker.h"

namespace pack {
namespace {

using namespace game;

// Checks all that is sold or granted around the shop: products, packages, gachas, offers, passes,
// newbie days, privileges and avatars. TShop is at the centre: passes and newbie packages point to
// its rows by their id, while offers point to them by the store's product id. The small functions
// at the top say what counts as a price, a limit or a reference, so that the rules agree on it.
// CheckProducts tests what a product names, CheckGoods whether it makes sense as a sale, and
// CheckPackagePage what the package page can hold.
constexpr int kNewbiePackages = 5;
constexpr int kNewbieDays = 3;
constexpr int kPackageCards = 9;

// Takes null, so the result of a lookup can be passed in directly; an item without a row belongs
// to no family.
bool IsOfFamily(const TItem* item, eItemMainType family) {
    return item && item->main_type == family;
}

// Also used for passes, whose tracks are sold again each season and must not have such a limit.
bool HasLifetimeLimit(const TShop& product) {
    return product.limitCount > 0 || product.allCount > 0;
}

// A store id, an ad or an amount to pay is a price, and a limit may be per day, week, month or
// lifetime. One of these is enough: a free product with a dailyCount of 1 is fine.
bool IsFreeWithoutEnd(const TShop& product) {
    const bool hasPrice = !product.ProductId.empty() || product.isAd || product.ConsumeAmount > 0;
    const bool hasLimit = product.dailyCount > 0 || product.weeklyCount > 0 || product.monthlyCount > 0;
    return !hasPrice && !hasLimit && !HasLifetimeLimit(product);
}

void CheckProductExists(Checker& check, const Blame& blame, const std::string& id) {
    // An empty id means that there is no product to point to, and passes.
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

        // What follows concerns only products sold through the store, so those paid for with items
        // or ads stop here.
        if (product.ProductId.empty()) continue;
        check.That(product.ProductIdToData, {product, "ProductId"}, "ServerPriceTemplate has no row \"{}\"",
                   product.ProductId);
        // The insert fails for the second row with the same id, so the later row is blamed and the
        // first stays valid.
        check.That(storeIds.insert(product.ProductId).second, {product, "ProductId"},
                   "an earlier row has it, so a purchase that the store hands back could not be told apart");
    }
}

void CheckGoods(Checker& check) {
    for (const TShop& product : check.TShop().All()) {
        check.That(!product.Rewards.empty(), {product, "Rewards"}, "is empty");
        // Both cells are set or neither is. A Consume with an amount of 0 fails, and so does an
        // amount of 5 without a Consume.
        check.That(product.Consume.empty() == (product.ConsumeAmount <= 0), {product, "ConsumeAmount"},
                   "goes together with Consume");
        check.That(!IsFreeWithoutEnd(product), {product, "Id"}, "has neither a price nor a limit");

        const auto selectBoxes = std::ranges::count_if(product.Rewards, [&](const std::string& name) {
            // A reward that has no item row is not counted here; CheckProducts has already asked
            // for it.
            return IsOfFamily(check.TItem().Get(name), eItemMainType::SELECT_BOX);
        });
        check.That(selectBoxes <= 1, {product, "Rewards"}, "a product has room for one select box");
    }

    // This row is looked up by its fixed id, so renaming it in the table fails the pack.
    const TShop* gift = check.TShop().Get("first_pay_gift");
    check.Needs(gift && gift->Category == eShopCategory::etc, "TShop", "the row first_pay_gift, in the category etc");
}

void CheckPackagePage(Checker& check) {
    int packages = 0;
    std::set<int> stages;
    for (const TShop& product : check.TShop().All()) {
        if (product.Category != eShopCategory::Package) continue;
        // The count goes up before it is compared, so nine packages pass, and the tenth and each
        // later one are reported at their own rows.
        check.That(++packages <= kPackageCards, {product, "Category"}, "the shop lists {} packages", kPackageCards);
        // A condition of 0 or less is no condition and may repeat; it never enters the set,
        // because the first test already decides.
        check.That(product.stageCondition <= 0 || stages.insert(product.stageCondition).second,
                   {product, "stageCondition"}, "an earlier package has it, so this one would never be presented");
    }
}

void CheckGachas(Checker& check) {
    for (const int id : {1, 2}) check.Needs(check.TGacha().Get(id), "TGacha", "the id {}", id);
    for (const TGacha& gacha : check.TGacha().All()) {
        // An item without a row fails here as well, since it is of no family.
        check.That(IsOfFamily(SpecExtension::Get(check.TItem(), gacha.gachaItem), eItemMainType::RANDOM_BOX),
                   {gacha, "gachaItem"}, "is no random box");
        check.That(gacha.currencyB == eItem::GEM, {gacha, "currencyB"}, "must be GEM");
        check.That(gacha.currencyARequire > 0, {gacha, "currencyARequire"}, "must be above 0");
        check.That(gacha.currencyBRequire > 0, {gacha, "currencyBRequire"}, "must be above 0");
    }
}

void CheckOffers(Checker& check) {
    for (const TOffer& offer : check.TOffer().All()) {
        // An id of 0 or less means that no offer has to come before this one.
        check.That(offer.prevOfferId <= 0 || check.TOffer().Get(offer.prevOfferId), {offer, "prevOfferId"},
                   "TOffer has no id {}", offer.prevOfferId);
    }
    for (const TOfferProduct& product : check.TOfferProduct().All()) {
        check.That(check.TOffer().Get(product.offerID), {product, "offerID"}, "TOffer has no id {}", product.offerID);
        if (!product.popupName.empty()) check.Template({product, "popupName"}, product.popupName);
        // Here productID is compared with the ProductId column of TShop, not with the row id that
        // CheckProductExists looks up.
        check.That(std::ranges::count(check.TShop().All(), product.productID, &TShop::ProductId) > 0,
                   {product, "productID"}, "no row of TShop sells it");
        const TOfferProduct* earlier = check.TOfferProduct().Get(product.purchaseCondition);
        // The product that has to be bought first must exist and belong to the same offer. The
        // null test comes before the comparison, as the lookup may find nothing.
        check.That(product.purchaseCondition <= 0 || (earlier && earlier->offerID == product.offerID),
                   {product, "purchaseCondition"}, "is no product of the same offer");
    }
}

void CheckPasses(Checker& check) {
    for (const TPass& pass : check.TPass().All()) {
        CheckProductExists(check, {pass, "paidShopId"}, pass.paidShopId);
        CheckProductExists(check, {pass, "premiumShopId"}, pass.premiumShopId);
        check.That(pass.isLocal, {pass, "isLocal"}, "must be true, or nothing starts the pass");
        // A pass that follows the account level must run without seasons, so a duration is allowed
        // only for the other kinds of progress.
        check.That(pass.progressType != ePassProgressType::Level || pass.durationSec == 0, {pass, "durationSec"},
                   "must be 0, or each new season would pay all levels at once");
        for (const std::string& id : {pass.paidShopId, pass.premiumShopId}) {
            const TShop* track = check.TShop().Get(id);
            // A track that is empty or unknown has no row to look at, and a pass without seasons
            // is sold once, so a lifetime limit does it no harm.
            if (!track || pass.durationSec == 0) continue;
            // The fault lies in the product, so the blame goes to the row of TShop and not to the
            // pass.
            check.That(!HasLifetimeLimit(*track), {*track, "limitCount"}, "a track must be for sale in every season");
        }

        const RowList<TPassLevel> levels = SpecExtension::GetByPassId(check.TPassLevel(), pass.id);
        check.That(!levels.empty(), {pass, "id"}, "TPassLevel has no rows for it");
        // Starts at the second level, since each is compared with the one before it. Totals of
        // 100, 250 and 400 pass; 100, 250 and 250 do not, because the last step would cost
        // nothing.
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
        check.That(day.day >= 1 && day.day <= kNewbieDays, {day, "day"}, "is not from 1 to {}", kNewbieDays);
        // The row name is built only from a number in range, so a wrong packageId is reported once
        // and not again as a missing product. Number 3 leads to PACKAGE_NEWBIE_3.
        if (check.That(day.packageId >= 1 && day.packageId <= kNewbiePackages, {day, "packageId"},
                       "is not from 1 to {}", kNewbiePackages))
            CheckProductExists(check, {day, "packageId"}, fmt::format("PACKAGE_NEWBIE_{}", day.packageId));
    }
    for (const TPrivilegeReward& reward : check.TPrivilegeReward().All()) {
        check.Paired({reward, "rewardValues"}, reward.rewardValues.size(), reward.rewardTypes.size());
        // ToSpecialItem gives NONE for an id that stands for no special item, which serves as the
        // range check.
        check.That(SpecExtension::ToSpecialItem(reward.id) != eItem::NONE, {reward, "id"}, "must be 0 or 1");
    }

    // Kept by hand and compared letter by letter: a new effect has to be added here before a row
    // may use it.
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
    // An empty table passes, but once there are avatars, one must be free of conditions.
    check.Needs(avatars.empty() || std::ranges::count(avatars, eConditionType::None, &TAvatar::conditionType) > 0,
                "TAvatar", "an avatar with the condition None, for a new player");

    // For a profile item, arg_a holds the kind and arg_b set to 1 marks the frame that a new
    // player starts with.
    const auto isDefaultFrame = [](const TItem* item) {
        return item->arg_a == static_cast<int>(eProfileType::FRAME) && item->arg_b == 1;
    };
    check.Needs(
        std::ranges::any_of(SpecExtension::GetByMainType(check.TItem(), eItemMainType::PROFILE), isDefaultFrame),
        "TItem", "a frame with arg_b 1, for a new player");
}

const Rules kRules{CheckProducts, CheckGoods,  CheckPackagePage,           CheckGachas,
                   CheckOffers,   CheckPasses, CheckPackagesAndPrivileges, CheckAvatars};

}  // namespace
}  // namespace pack
