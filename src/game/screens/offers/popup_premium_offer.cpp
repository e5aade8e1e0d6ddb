/*
 * Sells two privileges, premium and normal, on two tabs of one popup, and hands out a daily reward
 * for each while it is active. PopupPremiumOffer wires the buttons, the swipe area, both tab views
 * and the clock in SetData, then selects the premium tab. The views read PlayerSpecial,
 * ShopManager and the spec tables afresh and pass clicks back through callbacks. Purchases, claims
 * and a change in the current privilege's active state redraw both tabs; on other seconds only the
 * current view's Tick is called.
 */
#include "game/screens/offers/popup_premium_offer.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/module/time_system.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/player_special.h"
#include "game/economy/items/reward_bundle.h"
#include "game/economy/shop/shop_manager.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/helpers/facade.h"
#include "game/lobby/shop/item_shop_slot.h"
#include "game/save/pd_manager.h"
#include "game/shell/items/slot_reward_item.h"
#include "game/shell/widgets/ui_swipe_area.h"

namespace game {

using framework::TimeSystem;

namespace {

// Looked up at each call, so that no view holds a reference into the player data. It is
// dereferenced untested: the data has to exist before the popup is used.
PlayerSpecial& Special() {
    return *PDManager::Data().Special;
}

/// Row 0 of the privilege tables is the premium privilege, row 1 the normal one.
int PrivilegeTypeOf(eItem specialType) {
    // Any type other than premium falls to row 1.
    return specialType == eItem::SPEICAL_PREMIUM ? 0 : 1;
}

// Both callers take a null row to mean that there is no reward.
const TPrivilegeReward* DailyRewardOf(eItem specialType) {
    return Facade::Spec()->TPrivilegeReward().Get(PrivilegeTypeOf(specialType));
}

std::vector<RewardData> DailyRewardEntries(eItem specialType) {
    std::vector<RewardData> entries;
    if (const TPrivilegeReward* row = DailyRewardOf(specialType)) {
        // Types and values are parallel lists, so only full pairs count: three types with two
        // values give two entries. OnClickDailyReward applies the same limit when it grants them.
        const size_t count = std::min(row->rewardTypes.size(), row->rewardValues.size());
        for (size_t k = 0; k < count; ++k) entries.emplace_back(row->rewardTypes[k], row->rewardValues[k]);
    }
    return entries;
}

}  // namespace

QS_COMPONENT(PremiumOfferTabView);
QS_COMPONENT(PopupPremiumOffer);

// ---- Tab view

void PremiumOfferTabView::Bind(engine::Binder& binder) {
    binder.Link("root", _root);
    binder.Link("indicator", _indicator);
    binder.Link("purchaseRoot", _purchaseRoot);
    binder.Link("slot30Day", _slot30Day);
    binder.Link("slotUnlimited", _slotUnlimited);
    binder.Link("slotUnlimitedDiscount", _slotUnlimitedDiscount);
    binder.Link("descSlots", _descSlots);
    binder.Link("descTexts", _descTexts);
    binder.Link("dailyRewardRoot", _dailyRewardRoot);
    binder.Link("dailyRewardButton", _dailyRewardButton);
    // This link alone is optional, which is why RefreshDailyReward tests it before use.
    binder.OptionalLink("dailyRewardClaimed", _dailyRewardClaimed);
    binder.Link("dailyRewardItems", _dailyRewardItems);
    binder.Link("remainTimeRoot", _remainTimeRoot);
    binder.Link("remainTimeText", _remainTimeText);
    binder.Field("shopId30Day", _shopId30Day);
    binder.Field("shopIdUnlimited", _shopIdUnlimited);
    binder.Field("shopIdUnlimitedDiscount", _shopIdUnlimitedDiscount);
}

// Sets which privilege the view stands for and wires its clicks. It must run before Refresh, which
// reads _specialType throughout. Old listeners are removed first, so binding again replaces the
// callbacks and a purchase is not reported twice.
void PremiumOfferTabView::Bind(eItem specialType, std::function<void(const RewardBundle&)> onPurchased,
                               std::function<void(eItem)> onDailyReward) {
    _specialType = specialType;
    for (const Ref<ItemShopSlot>& slot : {_slot30Day, _slotUnlimited, _slotUnlimitedDiscount}) {
        slot->OnPurchased.RemoveListeners(this);
        slot->OnPurchased.AddListener(this, [onPurchased](const RewardBundle& bundle) { onPurchased(bundle); });
    }
    _dailyRewardButton->onClick.RemoveListeners(this);
    _dailyRewardButton->onClick.AddListener(this, [this, onDailyReward] { onDailyReward(_specialType); });
}

// The popup's callbacks capture the popup itself, so they have to be cut when it is destroyed. The
// links are tested because this runs at teardown.
void PremiumOfferTabView::Unbind() {
    for (const Ref<ItemShopSlot>& slot : {_slot30Day, _slotUnlimited, _slotUnlimitedDiscount}) {
        if (slot) slot->OnPurchased.RemoveListeners(this);
    }
    if (_dailyRewardButton) _dailyRewardButton->onClick.RemoveListeners(this);
}

void PremiumOfferTabView::SetActiveTab(bool isActive) {
    _root->SetActive(isActive);
    _indicator->SetActive(isActive);
}

void PremiumOfferTabView::Refresh() {
    RefreshEffects();
    RefreshDailyReward();
    RefreshRemainTime();
    RefreshPurchase();
}

void PremiumOfferTabView::RefreshEffects() {
    const int privilegeType = PrivilegeTypeOf(_specialType);
    std::vector<const TPrivilege*> effects;
    for (const TPrivilege& row : Facade::Spec()->TPrivilege().All()) {
        if (row.privilegeType == privilegeType) effects.push_back(&row);
    }
    // Effects fill the slots in table order. With three effects and five slots, slots 3 and 4 are
    // hidden; with more effects than slots, the rest are not shown.
    for (size_t k = 0; k < _descSlots.size(); ++k) {
        _descSlots[k]->SetActive(k < effects.size());
        if (k < effects.size() && k < _descTexts.size())
            TextLocalize(_descTexts[k], base::Format("UI_Privilege_{0}", effects[k]->id), effects[k]->effectValue);
    }
}

void PremiumOfferTabView::RefreshDailyReward() {
    const std::vector<RewardData> entries = DailyRewardEntries(_specialType);
    for (size_t k = 0; k < _dailyRewardItems.size(); ++k) {
        // The pointers lead into the local list, so they are good only until this method returns.
        _dailyRewardItems[k]->SetData(k < entries.size() ? &entries[k] : nullptr);
    }
    const bool isActive = Special().IsActive(_specialType);
    _dailyRewardRoot->SetActive(isActive);
    // Gives three states: inactive hides the whole block, active and claimable shows the button,
    // and active but not claimable shows the claimed mark instead.
    const bool canClaim = isActive && Special().CanClaimDailyReward(_specialType);
    _dailyRewardButton->SetActive(canClaim);
    if (_dailyRewardClaimed) _dailyRewardClaimed->SetActive(isActive && !canClaim);
}

void PremiumOfferTabView::RefreshRemainTime() {
    if (!Special().IsActive(_specialType)) {
        // A countdown is never below 0, so -1 forces the text to be written again when the
        // privilege next becomes active.
        _lastRemainSec = -1;
        _remainTimeRoot->SetActive(false);
        return;
    }
    _remainTimeRoot->SetActive(true);
    if (Special().IsUnlimited(_specialType)) {
        // The largest value marks the unlimited text, which no countdown can equal.
        if (_lastRemainSec != kUnlimited) {
            _lastRemainSec = kUnlimited;
            TextLocalize(_remainTimeText, "UI_PRIVILEGE_UNLIMITED");
        }
        return;
    }
    // Clamped, so a time just past the end reads 0 and not a negative number. The text is written
    // only when the second changes: 59 after 60 redraws it, 59 after 59 returns early.
    const int64_t remain = std::max<int64_t>(0, Special().GetRemainTimeSec(_specialType));
    if (remain == _lastRemainSec) return;
    _lastRemainSec = remain;
    TextLocalize(_remainTimeText, "UI_PRIVILEGE_REMAIN",
                 LocalizeCountdown(base::TimeSpan::FromSeconds(static_cast<double>(remain))));
}

// An unlimited privilege leaves nothing to buy, so the whole block goes. Otherwise the 30-day card
// is always offered, beside exactly one of the two unlimited cards: with a purchase count of 0 it
// is the regular one, and from 1 on the discounted one. Only the cards shown are given data.
void PremiumOfferTabView::RefreshPurchase() {
    const bool isUnlimited = Special().IsUnlimited(_specialType);
    _purchaseRoot->SetActive(!isUnlimited);
    if (isUnlimited) return;
    const int bought30Day = ShopManager::GetPurchaseCount(_shopId30Day);
    _slot30Day->SetActive(true);
    _slot30Day->SetData(_shopId30Day);
    _slotUnlimited->SetActive(bought30Day < 1);
    if (bought30Day < 1) _slotUnlimited->SetData(_shopIdUnlimited);
    _slotUnlimitedDiscount->SetActive(bought30Day > 0);
    if (bought30Day > 0) _slotUnlimitedDiscount->SetData(_shopIdUnlimitedDiscount);
}

// ---- Popup

eItem PopupPremiumOffer::GetSpecialType(eTab tab) {
    return tab == eTab::Premium ? eItem::SPEICAL_PREMIUM : eItem::SPEICAL_NORMAL;
}

void PopupPremiumOffer::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("premiumTab", _premiumTab);
    binder.Link("normalTab", _normalTab);
    binder.Link("toPremiumButton", _toPremiumButton);
    binder.Link("toPremiumButton1", _toPremiumButton1);
    binder.Link("toNormalButton", _toNormalButton);
    binder.Link("toNormalButton1", _toNormalButton1);
    binder.Link("swipeArea", _swipeArea);
    binder.Handler("Close", &PopupPremiumOffer::Close);
}

void PopupPremiumOffer::OnDestroy() {
    PopupBase::OnDestroy();
    // The clock may be gone by the time the popup is destroyed, so it is tested here, unlike in
    // SetData.
    if (const auto clock = TimeSystem::Inst()) clock->OnSecond.RemoveListeners(this);
    if (_premiumTab) _premiumTab->Unbind();
    if (_normalTab) _normalTab->Unbind();
}

// Can be called again on the same popup: each listener is removed before it is added, so a click
// or a second is handled once. Every call goes back to the premium tab.
Ref<PopupPremiumOffer> PopupPremiumOffer::SetData() {
    for (const Ref<engine::Button>& button : {_toPremiumButton, _toPremiumButton1}) {
        button->onClick.RemoveListeners(this);
        button->onClick.AddListener(this, &PopupPremiumOffer::OnClickToPremium);
    }
    for (const Ref<engine::Button>& button : {_toNormalButton, _toNormalButton1}) {
        button->onClick.RemoveListeners(this);
        button->onClick.AddListener(this, &PopupPremiumOffer::OnClickToNormal);
    }
    _swipeArea->Bind([this] { OnSwipeLeft(); }, [this] { OnSwipeRight(); });

    const auto onPurchased = [this](const RewardBundle& bundle) { OnPurchased(bundle); };
    const auto onDailyReward = [this](eItem specialType) { OnClickDailyReward(specialType); };
    _premiumTab->Bind(GetSpecialType(eTab::Premium), onPurchased, onDailyReward);
    _normalTab->Bind(GetSpecialType(eTab::Normal), onPurchased, onDailyReward);

    TimeSystem::Inst()->OnSecond.RemoveListeners(this);
    TimeSystem::Inst()->OnSecond.AddListener(this, &PopupPremiumOffer::OnSecondTick);
    // Comes last, because it redraws both views, and they need the privilege type that Bind has
    // just given them.
    SelectTab(eTab::Premium);
    return this;
}

void PopupPremiumOffer::SelectTab(eTab tab) {
    _currentTab = tab;
    const bool isPremium = tab == eTab::Premium;
    _premiumTab->SetActiveTab(isPremium);
    _normalTab->SetActiveTab(!isPremium);
    // Each pair of buttons leads to the other tab, so only the pair for the tab not shown is
    // visible.
    _toNormalButton->SetActive(isPremium);
    _toNormalButton1->SetActive(isPremium);
    _toPremiumButton->SetActive(!isPremium);
    _toPremiumButton1->SetActive(!isPremium);
    Refresh();
}

void PopupPremiumOffer::Refresh() {
    _premiumTab->Refresh();
    _normalTab->Refresh();
    // Remembers the state just drawn, for the current tab only, so that OnSecondTick can tell when
    // it changes.
    _lastActive = Special().IsActive(GetSpecialType(_currentTab));
}

Ref<PremiumOfferTabView> PopupPremiumOffer::CurrentTabView() const {
    return _currentTab == eTab::Premium ? _premiumTab : _normalTab;
}

void PopupPremiumOffer::OnSecondTick() {
    // When the privilege runs out, _lastActive is still true while IsActive gives false, so that
    // second redraws everything and hides the reward and the countdown. Refresh then stores false,
    // and the next second is back to a plain tick. The other tab is not watched; SelectTab redraws
    // it on a switch.
    if (Special().IsActive(GetSpecialType(_currentTab)) == _lastActive) {
        CurrentTabView()->Tick();
    } else {
        Refresh();
    }
}

void PopupPremiumOffer::OnPurchased(const RewardBundle& /*bundle*/) {
    // The bundle is not needed, as the redraw reads the purchase count and the active state again.
    Refresh();
}

void PopupPremiumOffer::OnClickDailyReward(eItem specialType) {
    const TPrivilegeReward* row = DailyRewardOf(specialType);
    // Asked again at the click, because the button shows the state of the last redraw, which may
    // have changed since.
    if (!row || !Special().CanClaimDailyReward(specialType)) return;
    RewardBundle granted;
    const size_t count = std::min(row->rewardTypes.size(), row->rewardValues.size());
    for (size_t k = 0; k < count; ++k) {
        ItemSystem::Add(row->rewardTypes[k], row->rewardValues[k], "privilege_daily", base::EnumName(specialType),
                        &granted);
    }
    // Marked after the items are added and before the reward is shown and the tabs redrawn, so the
    // redraw already finds the claim used. A row without full pairs is marked too, but shows no
    // reward.
    Special().MarkDailyRewardClaimed(specialType);
    if (!granted.rewards.empty()) ItemSystem::ShowReward(granted);
    Refresh();
}

}  // namespace game
