/*
 * Decides when an offer may run and which of its products can be bought. InitData first matches
 * the saved records with the table; after that TriggerOffers marks offers and
 * ActivateTriggeredOffers starts them. Both ask CheckCondition, so a mark alone does not start an
 * offer whose conditions have lapsed in between. A product counts its own purchases, and those
 * counts decide whether the offer is sold out and so whether it still runs.
 */
#include "game/economy/offers/player_offer.h"

#include "game/economy/shop/player_shop.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/helpers/facade.h"
#include "game/save/amount.h"
#include "game/save/calendar.h"
#include "game/save/lookup.h"
#include "game/save/pd_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_stage.h"

namespace game {
namespace {

using base::DayOfWeek;

// The values of TOffer::weekType that restrict the days.
constexpr int kWeekdaysOnly = 0;
constexpr int kWeekendsOnly = 1;

bool IsAllowedToday(const TOffer& spec) {
    const DayOfWeek today = Calendar::WeekdayOf(Calendar::Now());
    const bool isWeekend = today == DayOfWeek::Saturday || today == DayOfWeek::Sunday;
    // Only the opposite type is refused: 0 on a Saturday, 1 on a Tuesday. Other values pass on
    // each day.
    return spec.weekType != (isWeekend ? kWeekdaysOnly : kWeekendsOnly);
}

/// When the days end on which the offer may run.
int64_t GetWeekTypeLimitTime(const TOffer& spec, int64_t now) {
    if (spec.weekType == kWeekdaysOnly) return Calendar::NextStartOf(DayOfWeek::Saturday, now);
    if (spec.weekType == kWeekendsOnly) return Calendar::NextStartOf(DayOfWeek::Monday, now);
    return kUnlimited;
}

const TOfferProduct* FindProductRow(std::string_view productID) {
    const auto rows = Facade::Spec()->TOfferProduct().All();
    return FindBy(rows, &TOfferProduct::productID, productID);
}

}  // namespace

const TOfferProduct* ItemOfferProduct::Spec() const {
    return Facade::Spec()->TOfferProduct().Get(ID);
}

void ItemOfferProduct::OnPurchase() {
    ++PurchaseCount;
    PDManager::RequestSave(eUserData::Offer);
}

bool ItemOfferProduct::IsSoldOut() const {
    // A product whose row is gone counts as sold out, which also spares callers a null check on
    // Spec. A purchaseCount below 1 sets no limit; with a limit of 2, the second purchase sells it
    // out.
    return !Spec() || (Spec()->purchaseCount >= 1 && PurchaseCount >= Spec()->purchaseCount);
}

bool ItemOfferProduct::IsConditionMet(const ItemOffer& owner) const {
    if (IsSoldOut()) return false;
    // purchaseCondition is the id of another product in the same offer that must be bought first;
    // below 1 there is none.
    if (Spec()->purchaseCondition < 1) return true;
    const auto required = owner.GetProduct(Spec()->purchaseCondition);
    return required && required->PurchaseCount >= 1;
}

const TOffer* ItemOffer::Spec() const {
    return Facade::Spec()->TOffer().Get(ID);
}

void ItemOffer::Initialize(const TOffer& spec) {
    ID = spec.Id;
    // Yesterday's count must not use up today's showings.
    if (LastShowTimeStamp >= 1 && !Calendar::IsUtcToday(LastShowTimeStamp)) ShowCountPerDay = 0;
}

void ItemOffer::UpdateSpec() {
    std::erase_if(Products, [](const auto& product) { return !product->Spec(); });
    InitProducts();
}

void ItemOffer::InitProducts() {
    // Only rows without a record get a new one, so existing purchase counts survive a table
    // change.
    for (const TOfferProduct& row : Facade::Spec()->TOfferProduct().All()) {
        if (row.offerID == ID && !GetProduct(row.Id)) Products.push_back(std::make_shared<ItemOfferProduct>(row.Id));
    }
    // The order matters to GetMetProduct, which takes the first product that can be bought, hence
    // the one with the lowest id.
    std::ranges::stable_sort(Products, {}, &ItemOfferProduct::ID);
}

bool ItemOffer::IsSoldOut() const {
    // all_of is true for an empty list, so without the first test an offer with no products would
    // count as sold out and could not run.
    return !Products.empty() && std::ranges::all_of(Products, &ItemOfferProduct::IsSoldOut);
}

bool ItemOffer::IsActive() const {
    const int64_t now = Calendar::Now();
    return Spec() && !IsSoldOut() && Active && StartTime <= now && now < EndTime;
}

bool ItemOffer::IsCoolTime() const {
    // The cooldown counts from EndTime even if the offer sold out sooner. With EndTime 1000 and
    // coolTime 500, an offer sold out at 700 stays cooling until 1500.
    return Spec() && !IsActive() && Calendar::Now() < SaturatingAdd(EndTime, Spec()->coolTime);
}

int64_t ItemOffer::GetRemainTime() const {
    return EndTime - Calendar::Now();
}

void ItemOffer::ActiveOffer() {
    const TOffer* spec = Spec();
    if (!spec) return;
    StartTime = Calendar::Now();
    // The earlier end wins: a weekday offer started on Friday evening with two days' duration
    // stops when Saturday begins.
    EndTime = std::min(StartTime + spec->duration, GetWeekTypeLimitTime(*spec, StartTime));
    Active = true;
    Trigger = false;
    ++ActiveCount;

    // Runs before the sold-out test, so that a product newly added to the table counts as unsold.
    InitProducts();
    // Purchase counts restart only if everything was sold out. If one of two products with a limit
    // of 1 was bought, it stays sold out in the new run. A product without a limit never sells
    // out, so its offer is never restocked here.
    const bool needsRestock = IsSoldOut();
    for (const auto& product : Products) {
        product->PopupShowCount = 0;
        if (needsRestock) product->PurchaseCount = 0;
    }
}

std::shared_ptr<ItemOfferProduct> ItemOffer::GetMetProduct() const {
    if (!IsActive()) return nullptr;
    const auto found =
        std::ranges::find_if(Products, [this](const auto& product) { return product->IsConditionMet(*this); });
    return found == Products.end() ? nullptr : *found;
}

std::shared_ptr<ItemOfferProduct> ItemOffer::GetProduct(int productId) const {
    return FindBy(Products, &ItemOfferProduct::ID, productId);
}

bool ItemOffer::IsAllPurchasedProducts() const {
    // Unlike IsSoldOut, this passes over products without a limit and is true for an offer that
    // has no products.
    return std::ranges::all_of(
        Products, [](const auto& product) { return product->IsSoldOut() || product->Spec()->purchaseCount < 1; });
}

void PlayerOffer::InitData() {
    std::erase_if(Offers, [](const auto& offer) { return !offer->Spec(); });
    for (const TOffer& spec : Facade::Spec()->TOffer().All()) {
        auto offer = GetOffer(spec.Id);
        if (!offer) offer = Offers.emplace_back(std::make_shared<ItemOffer>());
        // Initialize sets the id by which UpdateSpec finds the product rows, so it has to come
        // first for a new offer.
        offer->Initialize(spec);
        offer->UpdateSpec();
        // Switching a row off in the table also ends a run that the save still holds.
        if (!spec.active) offer->Active = false;
    }
    TriggerOffers(eTriggerType::None);
}

void PlayerOffer::TriggerOffers(eTriggerType trigger) {
    bool isAnyTriggered = false;
    for (const auto& offer : Offers) {
        // CheckCondition comes first because it is false for an offer without a row, which makes
        // the use of Spec after it valid.
        if (!CheckCondition(*offer) || offer->Spec()->trigger != trigger || offer->IsActive() || offer->IsCoolTime())
            continue;
        offer->SetTrigger(true);
        isAnyTriggered = true;
    }
    if (isAnyTriggered) OnOfferChanged.Dispatch();
}

SharedList<ItemOffer> PlayerOffer::ActivateTriggeredOffers() {
    SharedList<ItemOffer> activated;
    for (const auto& offer : Offers) {
        // An offer skipped for its conditions keeps its mark and is tried again at the next call.
        if (!offer->Trigger || offer->IsActive() || !CheckCondition(*offer)) continue;
        offer->ActiveOffer();
        activated.push_back(offer);
    }
    if (!activated.empty()) OnChanged();
    return activated;
}

bool PlayerOffer::CheckCondition(const ItemOffer& offer) const {
    const TOffer* spec = offer.Spec();
    if (!spec || !spec->active) return false;
    const bool hasActivationsLeft = spec->ActiveCount < 1 || offer.ActiveCount < spec->ActiveCount;
    return hasActivationsLeft && IsPredecessorUsedUp(*spec) && IsAllowedToday(*spec) && AreConditionsMet(*spec);
}

bool PlayerOffer::IsPredecessorUsedUp(const TOffer& spec) const {
    const auto previous = spec.prevOfferId >= 1 ? GetOffer(spec.prevOfferId) : nullptr;
    // The count rises when a run starts, so with a limit of 2 the next offer opens up as the
    // predecessor's second run begins, not when it ends. A predecessor without a row, or with a
    // limit of 0, holds nothing back.
    return !previous || !previous->Spec() || previous->ActiveCount >= previous->Spec()->ActiveCount;
}

bool PlayerOffer::AreConditionsMet(const TOffer& spec) const {
    const bool isPayer = Root().Shop->PayCount >= 1;
    // All conditions must hold. Flags pair with conditions by index, and a missing flag counts as
    // 0: a stage condition then passes, while an IAPUser condition refuses payers.
    for (size_t i = 0; i < spec.condition.size(); ++i) {
        const int flag = i < spec.flag.size() ? spec.flag[i] : 0;
        if (spec.condition[i] == eConditionType::Stage && Root().Stage->ClearedNormalCount() < flag) return false;
        // 1 asks for a payer and 0 for a player who never paid; any other flag takes both.
        if (spec.condition[i] == eConditionType::IAPUser && flag == (isPayer ? 0 : 1)) return false;
    }
    return true;
}

void PlayerOffer::ForceActive(int offerId) {
    const auto offer = GetOffer(offerId);
    if (!offer) return;
    // Skips the conditions, the activation limit and the cooldown; an offer already running starts
    // over with a new end time.
    offer->ActiveOffer();
    OnChanged();
}

void PlayerOffer::RecordPurchase(std::string_view productID) {
    const auto offer = GetOfferByProductId(productID);
    // A found offer implies that the row exists, so its id can be read without another check.
    const auto product = offer ? offer->GetProduct(FindProductRow(productID)->Id) : nullptr;
    if (!product) return;
    // OnPurchase requests the save itself, so only the event remains to be sent.
    product->OnPurchase();
    OnOfferChanged.Dispatch();
}

void PlayerOffer::OnChanged() {
    RequestSave();
    OnOfferChanged.Dispatch();
}

SharedList<ItemOffer> PlayerOffer::GetActiveOffers() const {
    SharedList<ItemOffer> active = Offers;
    // Inactive offers have to go before the sort: IsActive also requires a row, and the sort reads
    // it unchecked.
    std::erase_if(active, [](const auto& offer) { return !offer->IsActive(); });
    std::ranges::stable_sort(active, {}, [](const auto& offer) { return offer->Spec()->sortOrder; });
    return active;
}

std::shared_ptr<ItemOffer> PlayerOffer::GetOffer(int offerId) const {
    return FindBy(Offers, &ItemOffer::ID, offerId);
}

std::shared_ptr<ItemOffer> PlayerOffer::GetOfferByProductId(std::string_view productID) const {
    const TOfferProduct* row = FindProductRow(productID);
    return row ? GetOffer(row->offerID) : nullptr;
}

}  // namespace game
