// The state of each limited-time offer. A game event marks an offer whose conditions hold; it is then activated, runs
// until its end or until it is sold out, cools down, and can be triggered again until its activations are used up.
#pragma once

#include "game/save/save_part.h"

namespace game {

class ItemOffer;
enum class eTriggerType;
struct TOffer;
struct TOfferProduct;

struct ItemOfferProduct {
    const TOfferProduct* Spec() const;
    void OnPurchase();
    bool IsSoldOut() const;
    bool IsConditionMet(const ItemOffer& owner) const;

    int ID = 0;
    int PurchaseCount = 0;  ///< Since the offer was last restocked.
    bool PopupShown = false;
    int PopupShowCount = 0;

    QS_FIELDS(ID, PurchaseCount, PopupShown, PopupShowCount)
};

class ItemOffer {
public:
    const TOffer* Spec() const;
    void Initialize(const TOffer& spec);
    /// Makes the product records match the table.
    void UpdateSpec();

    bool IsActive() const;
    bool IsCoolTime() const;
    int64_t GetRemainTime() const;
    void SetTrigger(bool trigger) { Trigger = Trigger || trigger; }
    void ActiveOffer();

    /// The first product that can be bought now; null unless the offer is active.
    std::shared_ptr<ItemOfferProduct> GetMetProduct() const;
    std::shared_ptr<ItemOfferProduct> GetProduct(int productId) const;
    bool IsAllPurchasedProducts() const;

    int ID = 0;
    SharedList<ItemOfferProduct> Products;  ///< By id.
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    bool Active = false;  ///< Stays set after the end; ask IsActive.
    bool Trigger = false;
    bool PopupShown = false;
    int ActiveCount = 0;
    int ShowCountPerDay = 0;
    int64_t LastShowTimeStamp = 0;

    int ShowCountPerSession = 0;

    QS_FIELDS(ID, Products, StartTime, EndTime, Active, Trigger, PopupShown, ActiveCount, ShowCountPerDay,
              LastShowTimeStamp)

private:
    void InitProducts();
    bool IsSoldOut() const;
};

class PlayerOffer final : public IPlayerDataBase {
public:
    PlayerOffer() : IPlayerDataBase(eUserData::Offer) {}

    void InitData() override;

    void TriggerOffers(eTriggerType trigger);
    /// Activates every marked offer whose conditions hold, whatever marked it.
    SharedList<ItemOffer> ActivateTriggeredOffers();
    bool CheckCondition(const ItemOffer& offer) const;
    void ForceActive(int offerId);
    /// Counts a granted store product against the offer that sells it, if any.
    void RecordPurchase(std::string_view productID);

    /// In the order in which they are shown.
    SharedList<ItemOffer> GetActiveOffers() const;
    std::shared_ptr<ItemOffer> GetOffer(int offerId) const;
    std::shared_ptr<ItemOffer> GetOfferByProductId(std::string_view productID) const;

    SharedList<ItemOffer> Offers;

    engine::Event<> OnOfferChanged;

    QS_FIELDS(Offers)

private:
    bool IsPredecessorUsedUp(const TOffer& spec) const;
    bool AreConditionsMet(const TOffer& spec) const;
    void OnChanged();
};

}  // namespace game
