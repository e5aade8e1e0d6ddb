/*
 * Draws the energy popup and passes its clicks on to PlayerEnergy. UpdateView rebuilds the ad, gem
 * and supply sections from PlayerEnergy's present state. It runs when the popup is shown, on each
 * tick of the clock, on each energy change while the popup is enabled, and after a successful
 * purchase or claim. A click makes one of PlayerEnergy's Try calls, which fills a RewardBundle,
 * and only on success is that bundle shown. The supply cells are pooled, so each redraw must reset
 * whatever an earlier one left on them.
 */
#include "game/screens/energy/popup_energy_refill.h"

#include <algorithm>
#include <numeric>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "framework/helpers/time_text.h"
#include "framework/helpers/ui_extension.h"
#include "framework/module/time_system.h"
#include "game/analytics/ads/ad_network_manager.h"
#include "game/analytics/log_manager.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/spec_call.h"
#include "game/save/pd_manager.h"
#include "game/save/player_energy.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/widgets/ui_conditional_button.h"

namespace game {
namespace {

using framework::TimeSystem;

// Names the placement both in the ad request and in the log entry, so the two agree.
constexpr std::string_view kAdPlacement = "energy_refill_ad";
constexpr std::string_view kCellTemplate = "CellEnergySupplySlot";
// Stands in when the option is below 1: an option of 0 with three supplies reads 03/05.
constexpr int kSupplyMaxFallback = 5;

// Dereferences without a check, so the energy data must be loaded. OnDisable tests the pointer
// before it calls this.
PlayerEnergy& Energy() {
    return *PDManager::Data().Energy;
}

// Any fraction in the option is cut off, not rounded: 2.9 would count as 2.
int64_t OptionWhole(eOption option) {
    return static_cast<int64_t>(SpecCall::Option(option));
}

// Adds the amounts up whatever the items are, for the log: rewards of 10 and 5 give "15", an empty
// bundle "0".
std::string TotalOf(const RewardBundle& bundle) {
    int64_t total = 0;
    for (const RewardData& reward : bundle.rewards) total += reward.Amount();
    return std::to_string(total);
}

}  // namespace

QS_COMPONENT(CellEnergySupplySlot);
QS_COMPONENT(PopupEnergyRefill);

void CellEnergySupplySlot::Bind(engine::Binder& binder) {
    binder.Link("goEmpty", goEmpty);
    binder.Link("txtAmount", txtAmount);
    // The time label and the grade marks may be missing from a template, so every use of them
    // tests for null first.
    binder.OptionalLink("txtRemainTime", txtRemainTime);
    binder.Link("txtDesc", txtDesc);
    binder.OptionalLink("goGradeA", goGradeA);
    binder.OptionalLink("goGradeB", goGradeB);
    binder.OptionalLink("goGradeC", goGradeC);
    binder.Handler("OnClick", &CellEnergySupplySlot::OnClick);
}

void CellEnergySupplySlot::SetData(const EnergySupplySlot& slot) {
    _isClaimable = true;
    goEmpty->SetActive(false);
    txtAmount->SetText(std::to_string(PlayerEnergy::GetSupplyClaimAmount(slot.Grade)));
    TextLocalize(txtDesc, "Energy_RemainTime");
    // A supply past its expiry but still listed shows zero, not a negative time: expiry 1000 at
    // time 1010 gives 0.
    ShowRemainTime(std::max<int64_t>(0, slot.ExpireTimeSec - TimeSystem::Inst()->CurrentUnixTimestamp()));
    if (goGradeA) goGradeA->SetActive(slot.Grade == eEnergySupplyGrade::A);
    if (goGradeB) goGradeB->SetActive(slot.Grade == eEnergySupplyGrade::B);
    if (goGradeC) goGradeC->SetActive(slot.Grade == eEnergySupplyGrade::C);
}

void CellEnergySupplySlot::SetEmpty(int64_t nextSupplyRemainSec) {
    _isClaimable = false;
    goEmpty->SetActive(true);
    TextLocalize(txtDesc, "Energy_Refill_Time");
    txtAmount->SetText(std::to_string(kNextSupplyAmount));
    // Zero still shows the timer; only a negative value hides it.
    if (nextSupplyRemainSec < 0) {
        if (txtRemainTime) txtRemainTime->SetActive(false);
    } else {
        ShowRemainTime(nextSupplyRemainSec);
    }
    // The cell may have shown a supply at the last redraw, so its grade mark has to go.
    for (const auto& grade : {goGradeA, goGradeB, goGradeC}) {
        if (grade) grade->SetActive(false);
    }
}

void CellEnergySupplySlot::ShowRemainTime(int64_t seconds) {
    if (!txtRemainTime) return;
    // SetEmpty may have hidden the label on this same cell.
    txtRemainTime->SetActive(true);
    txtRemainTime->SetText(Localize(base::TimeSpan::FromSeconds(seconds)));
}

void CellEnergySupplySlot::OnClick() {
    if (!_isClaimable) return;
    // Called through a copy: the claim leads to UpdateView, which gives this cell a new callback,
    // and the one still running would be destroyed under itself.
    if (const auto onClick = _onClick) onClick();
}

void PopupEnergyRefill::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("txtAdRewardAmount", txtAdRewardAmount);
    binder.Link("txtAdAttempts", txtAdAttempts);
    binder.Link("btnAdPurchase", btnAdPurchase);
    binder.Link("txtGemRewardAmount", txtGemRewardAmount);
    binder.Link("txtGemAttempts", txtGemAttempts);
    binder.Link("btnGemPurchase", btnGemPurchase);
    binder.Link("txtSupplyStatus", txtSupplyStatus);
    binder.Link("txtSupplyCount", txtSupplyCount);
    binder.Link("supplySlotContainer", supplySlotContainer);
    binder.Link("btnClaimAll", btnClaimAll);
    binder.Link("redDotClaimAll", redDotClaimAll);
    binder.Handler("OnClickAdPurchase", &PopupEnergyRefill::OnClickAdPurchase);
    binder.Handler("OnClickGemPurchase", &PopupEnergyRefill::OnClickGemPurchase);
    binder.Handler("OnClickClaimAll", &PopupEnergyRefill::OnClickClaimAll);
}

void PopupEnergyRefill::OnEnable() {
    // Removed before it is added, so that enabling twice still leaves one call per tick.
    TimeSystem::Inst()->OnSecond.RemoveListener(this, &PopupEnergyRefill::UpdateView);
    TimeSystem::Inst()->OnSecond.AddListener(this, &PopupEnergyRefill::UpdateView);
    Energy().OnEnergyChanged.RemoveListener(this, &PopupEnergyRefill::UpdateView);
    Energy().OnEnergyChanged.AddListener(this, &PopupEnergyRefill::UpdateView);
}

void PopupEnergyRefill::OnDisable() {
    // The clock and the save may already be gone when the popup is disabled, so each is tested
    // before it is touched.
    if (const auto clock = TimeSystem::Inst()) clock->OnSecond.RemoveListener(this, &PopupEnergyRefill::UpdateView);
    if (PDManager::Data().Energy) Energy().OnEnergyChanged.RemoveListener(this, &PopupEnergyRefill::UpdateView);
    PopupBase::OnDisable();
}

void PopupEnergyRefill::Show() {
    PopupBase::Show();
    // Fills the labels at once instead of leaving old ones until the next tick.
    UpdateView();
}

void PopupEnergyRefill::UpdateView() {
    UpdateAdSection();
    UpdateGemSection();
    UpdateSupplySection();
}

void PopupEnergyRefill::UpdateAdSection() {
    const int remain = Energy().GetAdPurchaseRemainCount();
    const int64_t perAd = OptionWhole(eOption::ENERGY_AD_PURCHASE_COUNT);
    txtAdRewardAmount->SetText(std::to_string(perAd));
    txtAdAttempts->SetText(Localize("PopupEnergyRefill_Attempts", remain, perAd));
    btnAdPurchase->SetState(remain > 0);
}

void PopupEnergyRefill::UpdateGemSection() {
    const int stock = Energy().GetGemPurchaseStock();
    const int64_t cost = OptionWhole(eOption::ENERGY_GEM_PURCHASE_COST);
    txtGemRewardAmount->SetText(std::to_string(OptionWhole(eOption::ENERGY_GEM_PURCHASE_COUNT)));
    txtGemAttempts->SetText(
        Localize("PopupEnergyRefill_Attempts", stock, OptionWhole(eOption::ENERGY_GEM_PURCHASE_SAVE_MAX)));
    btnGemPurchase->SetValueText(std::to_string(cost));
    // Needs both a stock and the gems: a stock of 2 with 49 gems against a cost of 50 gives false.
    btnGemPurchase->SetState(stock >= 1 && ItemSystem::GetAmount(eItem::GEM) >= cost);
}

void PopupEnergyRefill::UpdateSupplySection() {
    // Copied: a claim from a cell changes the list.
    std::vector<EnergySupplySlot> slots = Energy().GetSupplySlots();
    const int optionMax = SpecCall::OptionInt(eOption::ENERGY_SUPPLY_MAX);
    const int max = optionMax < 1 ? kSupplyMaxFallback : optionMax;
    const int count = static_cast<int>(slots.size());
    const int64_t nextRemainSec = Energy().GetNextSupplyRemainSec();
    txtSupplyCount->SetText(base::Format("{0:00}/{1:00}", count, max));
    if (count < max) {
        txtSupplyStatus->SetText(
            Localize("PopupEnergyRefill_Supply_Next",
                     framework::CommonExtension::ToLeftTimeStringHHMMSS(std::max<int64_t>(0, nextRemainSec))));
    } else {
        txtSupplyStatus->SetText(Localize("PopupEnergyRefill_Supply_Full"));
    }

    // Sorts positions, not the supplies, because a claim must name the place in PlayerEnergy's own
    // list. Expiries 300, 100, 200 give the order 1, 2, 0, so what expires soonest comes first.
    std::vector<int> order(slots.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](int index) { return slots[index].ExpireTimeSec; });

    // Counts the cells used so far. With two supplies of five, the ripening one takes cell 0 and
    // the supplies cells 1 and 2; when full, the supplies start at cell 0.
    size_t position = 0;
    if (count < max) {
        const auto cell = GetOrCreateSlot(position++);
        cell->SetEmpty(nextRemainSec);
        // Drops the claim that this cell may have carried as a supply.
        cell->SetOnClick({});
    }
    for (const int index : order) {
        const auto cell = GetOrCreateSlot(position++);
        cell->SetData(slots[index]);
        // The index is the place in the list at this redraw, so it must be bound anew whenever the
        // list changes.
        cell->SetOnClick([self = Ref(this), index] {
            if (self) self->OnClickSupplySlot(index);
        });
    }
    // Cells left over from a fuller list are hidden and kept for reuse: after five cells, a redraw
    // that needs four hides the last.
    for (size_t i = position; i < _supplySlotCache.size(); ++i) _supplySlotCache[i]->SetActive(false);

    btnClaimAll->SetState(count > 0);
    redDotClaimAll->SetActive(count > 0);
}

// Spawns cells until the position exists. The caller counts up from 0, so one call adds at most
// one cell. It is turned on again because an earlier redraw may have hidden it.
Ref<CellEnergySupplySlot> PopupEnergyRefill::GetOrCreateSlot(size_t position) {
    while (_supplySlotCache.size() <= position) {
        const Ref<Node> cell = framework::Utils::SpawnCell(kCellTemplate, supplySlotContainer);
        _supplySlotCache.push_back(cell->GetComponent<CellEnergySupplySlot>());
    }
    const auto cell = _supplySlotCache[position];
    cell->SetActive(true);
    return cell;
}

void PopupEnergyRefill::OnClickAdPurchase() {
    if (!Energy().CanUseAdPurchase()) return ToastManager::ShowKey("PopupEnergyRefill_Ad_NoCount");
    // The ad may outlive the popup, whose scene can end while it plays; the refill is paid all the same.
    AdNetworkManager::Inst()->ShowRewardedAd(kAdPlacement, [self = Ref(this)](bool isRewarded) {
        // The order matters: the grant runs whether or not the popup is still there, and only the
        // redraw depends on it.
        if (isRewarded && GrantAdRefill() && self) self->UpdateView();
    });
}

// Static, so that it can run without a popup. If PlayerEnergy refuses, nothing is logged or shown.
bool PopupEnergyRefill::GrantAdRefill() {
    RewardBundle bundle(true);
    if (!Energy().TryUseAdPurchase(&bundle)) return false;
    LogManager::Inst()->AD_REWARD_EVENT("RewardedAd", kAdPlacement, "Energy", TotalOf(bundle));
    ItemSystem::ShowReward(bundle);
    return true;
}

void PopupEnergyRefill::OnClickGemPurchase() {
    // Without stock the player gets a toast and is never asked to spend gems.
    if (!Energy().CanUseGemPurchase()) return ToastManager::ShowKey("PopupEnergyRefill_Gem_NoStock");
    PopupGemConfirm::Show(OptionWhole(eOption::ENERGY_GEM_PURCHASE_COST), "energy_refill", "gem_purchase",
                          [self = Ref(this)] {
                              // The gems are spent by now, so the refill does not depend on the popup.
                              if (GrantGemRefill() && self) self->UpdateView();
                          });
}

bool PopupEnergyRefill::GrantGemRefill() {
    RewardBundle bundle(true);
    if (!Energy().TryUseGemPurchase(&bundle)) return false;
    ItemSystem::ShowReward(bundle);
    return true;
}

void PopupEnergyRefill::OnClickClaimAll() {
    if (!Energy().HasReadySupply()) return;
    RewardBundle bundle(true);
    // The result is the number claimed; below 1 there is nothing to show.
    if (Energy().TryClaimAllSupply(&bundle) < 1) return;
    ItemSystem::ShowReward(bundle);
    UpdateView();
}

// Takes the place in PlayerEnergy's list, not the cell's place on screen.
void PopupEnergyRefill::OnClickSupplySlot(int index) {
    RewardBundle bundle(true);
    if (!Energy().TryClaimSupplyAt(index, &bundle)) return;
    ItemSystem::ShowReward(bundle);
    UpdateView();
}

}  // namespace game
