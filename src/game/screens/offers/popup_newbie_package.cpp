/*
 * Draws beginner packages as tabs, each driving a panel with a buy card and a row of day slots.
 * What is owned, claimed or claimable is asked of NewbiePackageManager at each redraw, so the
 * widgets keep no copy of it. A claim or purchase goes to the manager first, then redraws its
 * panel, then runs a callback up to PopupNewbiePackage::Refresh, which works out the visible tabs
 * again and selects one. Awake has to pair tabs with panels before Refresh or SetData runs,
 * because the tabs reach through their panel.
 */
#include "game/screens/offers/popup_newbie_package.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/module/time_system.h"
#include "framework/utils/kiv.h"
#include "game/economy/items/reward_bundle.h"
#include "game/economy/offers/newbie_package.h"
#include "game/gamedata/localize.h"
#include "game/lobby/shop/item_shop_slot.h"
#include "game/shell/items/slot_reward_item.h"
#include "game/shell/sound_manager.h"

namespace game {

using framework::kiv;

namespace {

constexpr std::string_view kTitleKey = "UI_NEWBIE_PACKAGE";

}  // namespace

QS_COMPONENT(UINewbiePackageDaySlot);
QS_COMPONENT(UINewbiePackagePanel);
QS_COMPONENT(UINewbiePackageTab);
QS_COMPONENT(PopupNewbiePackage);

// ---- Day slot

void UINewbiePackageDaySlot::Bind(engine::Binder& binder) {
    binder.Link("rewardItems", _rewardItems);
    binder.Link("btnClaim", _btnClaim);
    binder.Link("goClaimed", _goClaimed);
    binder.Link("txtDay", _txtDay);
}

// Runs again at every redraw of the panel, so the click listener is added only the first time;
// otherwise one tap would call OnClickClaim once for each redraw so far.
void UINewbiePackageDaySlot::SetData(int packageId, int day, std::function<void()> onClaimed) {
    _packageId = packageId;
    _day = day;
    _onClaimed = std::move(onClaimed);
    if (!std::exchange(_bound, true)) _btnClaim->onClick.AddListener(this, &UINewbiePackageDaySlot::OnClickClaim);
    TextLocalize(_txtDay, "UI_NEWBIE_PACKAGE_DAY", day);

    const std::vector<ItemAmount> rewards = NewbiePackageManager::GetDayReward(packageId, day);
    // Walks the cells, not the rewards: with two rewards and four cells, cells 0 and 1 are filled
    // and 2 and 3 get null, which replaces what an earlier call put there. The pointer passed is
    // good only during the call.
    for (size_t k = 0; k < _rewardItems.size(); ++k) {
        if (k < rewards.size()) {
            const RewardData reward(rewards[k].type, rewards[k].amount);
            _rewardItems[k]->SetData(&reward);
        } else {
            _rewardItems[k]->SetData(nullptr);
        }
    }
    Refresh();
}

// The two states are asked for separately, so a day that is neither claimed nor claimable yet
// shows neither the mark nor the button.
void UINewbiePackageDaySlot::Refresh() {
    _goClaimed->SetActive(NewbiePackageManager::IsDayClaimed(_packageId, _day));
    _btnClaim->SetActive(NewbiePackageManager::CanClaimDay(_packageId, _day));
}

void UINewbiePackageDaySlot::OnClickClaim() {
    // Checked here, so that a second tap before the list is redrawn claims nothing.
    if (!NewbiePackageManager::CanClaimDay(_packageId, _day)) return;
    NewbiePackageManager::ClaimDay(_packageId, _day);
    // Runs a copy, because the callback redraws the panel, which calls SetData on this slot and
    // replaces _onClaimed while the call is still under way.
    if (const auto onClaimed = _onClaimed) onClaimed();
}

// ---- Panel

void UINewbiePackagePanel::Bind(engine::Binder& binder) {
    binder.Field("buyShopId", _buyShopId);
    binder.Field("packageId", _packageId);
    binder.Field("index", index);
    binder.Link("goBuy", _goBuy);
    binder.Link("buySlot", _buySlot);
    binder.Link("daySlots", _daySlots);
    binder.Link("txtTitle", _txtTitle);
}

void UINewbiePackagePanel::OnDestroy() {
    if (_buySlot) _buySlot->OnPurchased.RemoveListeners(this);
}

void UINewbiePackagePanel::SetData(std::function<void()> onChanged) {
    _onChanged = std::move(onChanged);
    if (!std::exchange(_bound, true)) _buySlot->OnPurchased.AddListener(this, &UINewbiePackagePanel::OnPurchased);
    Refresh();
}

void UINewbiePackagePanel::Refresh() {
    const bool isOwned = NewbiePackageManager::IsOwned(_packageId);
    _goBuy->SetActive(!isOwned);
    for (size_t k = 0; k < _daySlots.size(); ++k) {
        // Days count from 1, so slot 0 is day 1 and slot 2 is day 3. The slots are filled before
        // the package is owned too.
        _daySlots[k]->SetData(_packageId, static_cast<int>(k) + 1, [this] { OnClaimed(); });
    }
    TextLocalize(_txtTitle, kTitleKey, index);
    if (!isOwned) _buySlot->SetData(_buyShopId);
}

bool UINewbiePackagePanel::IsVisible() const {
    return NewbiePackageManager::IsVisible(_packageId, _buyShopId);
}

void UINewbiePackagePanel::OnPurchased(const RewardBundle& /*bundle*/) {
    // The manager has to hear of the purchase before the redraw, since Refresh asks it whether to
    // hide the buy card.
    NewbiePackageManager::OnPurchased(_packageId);
    Refresh();
    if (const auto onChanged = _onChanged) onChanged();
}

void UINewbiePackagePanel::OnClaimed() {
    Refresh();
    if (const auto onChanged = _onChanged) onChanged();
}

// ---- Tab

void UINewbiePackageTab::Bind(engine::Binder& binder) {
    binder.Link("button", _button);
    binder.Link("goOn", _goOn);
    binder.Link("goOff", _goOff);
    binder.Link("txtTitle", _txtTitle);
}

void UINewbiePackageTab::Init(std::function<void()> onSelect, std::function<void()> onChanged) {
    _button->onClick.RemoveListeners(this);
    _button->onClick.AddListener(this, [onSelect = std::move(onSelect)] { onSelect(); });
    _panel->SetData(std::move(onChanged));
    // Uses the panel's index, so that the tab and its panel carry the same number.
    for (const Ref<engine::Text>& title : _txtTitle) TextLocalize(title, kTitleKey, _panel->Index());
}

void UINewbiePackageTab::SetButtonActive(bool isActive) {
    _button->SetActive(isActive);
}

void UINewbiePackageTab::SetSelected(bool isSelected) {
    _panel->SetActive(isSelected);
    _goOn->SetActive(isSelected);
    _goOff->SetActive(!isSelected);
    _button->SetInteractable(!isSelected);
    // Only the panel being shown is redrawn; a hidden one catches up when it is selected.
    if (isSelected) _panel->Refresh();
}

// ---- Popup

void PopupNewbiePackage::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("tabs", _tabs);
    binder.Link("panels", _panels);
}

void PopupNewbiePackage::Awake() {
    if (_tabs.size() != _panels.size()) kiv::LogError("[PopupNewbiePackage] every tab needs its panel");
    // Pairs by position and drops surplus tabs: with three tabs and two panels, the third leaves
    // the list, so the later loops never meet a tab without a panel.
    for (size_t k = 0; k < std::min(_tabs.size(), _panels.size()); ++k) _tabs[k]->SetPanel(_panels[k]);
    _tabs.resize(std::min(_tabs.size(), _panels.size()));
}

void PopupNewbiePackage::Show() {
    PopupBase::Show();
    // A new UTC day opens the next day's claim while the popup is open.
    framework::TimeSystem::Inst()->OnNextDay.RemoveListeners(this);
    framework::TimeSystem::Inst()->OnNextDay.AddListener(this, &PopupNewbiePackage::Refresh);
    Refresh();
    SoundManager::PlaySFX("SFX_Popup_Deal");
}

void PopupNewbiePackage::OnDisable() {
    if (const auto clock = framework::TimeSystem::Inst()) clock->OnNextDay.RemoveListeners(this);
    PopupBase::OnDisable();
}

Ref<PopupNewbiePackage> PopupNewbiePackage::SetData() {
    // Handlers are wired on the first call only; a later call just redraws.
    if (!std::exchange(_initialized, true)) {
        for (size_t k = 0; k < _tabs.size(); ++k) {
            const int index = static_cast<int>(k);
            _tabs[k]->Init([this, index] { SelectTab(index); }, [this] { Refresh(); });
        }
    }
    Refresh();
    return this;
}

void PopupNewbiePackage::Refresh() {
    _visibleIndices.clear();
    for (size_t k = 0; k < _tabs.size(); ++k) {
        const bool isVisible = _tabs[k]->IsVisible();
        _tabs[k]->SetButtonActive(isVisible);
        if (isVisible) _visibleIndices.push_back(static_cast<int>(k));
    }
    if (_visibleIndices.empty()) {
        // A claim or a new day can bring another Refresh while the popup is already closing, and
        // Hide must not start twice.
        if (!IsHiding()) Hide();
        return;
    }
    // Keeps the player's tab if it is still visible: with tabs 1 and 2 visible, a current 2 stays,
    // while a current 0 moves to 1.
    const bool isCurrentVisible = std::ranges::find(_visibleIndices, _currentIndex) != _visibleIndices.end();
    const int index = isCurrentVisible ? _currentIndex : _visibleIndices.front();
    // Forgetting the current tab makes SelectTab take its full path, which sets the selected state
    // of every tab again instead of only redrawing one panel.
    _currentIndex = -1;
    SelectTab(index);
}

void PopupNewbiePackage::SelectTab(int index) {
    if (index < 0 || index >= std::ssize(_tabs)) return;
    if (index == _currentIndex) {
        _tabs[index]->Panel()->Refresh();
        return;
    }
    _currentIndex = index;
    for (size_t k = 0; k < _tabs.size(); ++k) _tabs[k]->SetSelected(static_cast<int>(k) == index);
}

}  // namespace game
