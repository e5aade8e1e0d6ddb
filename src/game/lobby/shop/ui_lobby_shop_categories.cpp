/*
 * Turns the rows of a shop category into pooled cards, and hides the category when it has none.
 * Initialize asks BuildList for the rows and hands them to BuildSlots; the derived categories
 * override single steps to page the cards, to depend on an event or a pass, or to appear only
 * during inspection. RefreshNextFrame takes the same path again a frame later. While a category is
 * enabled, the clock calls UpdateRemainTime every second, which gets the time from GetRemainTime
 * and its wording from FormatRemainTime.
 */
#include "game/lobby/shop/ui_lobby_shop_categories.h"

#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "engine/scene/pool.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/helpers/ui_extension.h"
#include "framework/module/time_system.h"
#include "game/economy/events/player_event.h"
#include "game/economy/passes/player_pass.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/lobby/shop/item_shop_slot.h"
#include "game/lobby/shop/package_indicator_dot.h"
#include "game/lobby/shop/shop_listing.h"
#include "game/lobby/shop/slot_gacha.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/screens/offers/popup_premium_offer.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

using framework::TimeSystem;

// Ids in the gacha table, which SlotGacha::SetData looks up.
constexpr int kNormalGachaId = 1;
constexpr int kSpecialGachaId = 2;

}  // namespace

QS_COMPONENT(UILobbyShop_CategoryBase);
QS_COMPONENT(UILobbyShop_Package);
QS_COMPONENT(UILobbyShop_Event);
QS_COMPONENT(UILobbyShop_Pass);
QS_COMPONENT(UILobbyShop_Dummy);
QS_COMPONENT(UILobbyShop_Gacha);
QS_COMPONENT(UILobbyShop_ADRemove);

void UILobbyShop_CategoryBase::Bind(engine::Binder& binder) {
    category = binder.GetElement().Require<eShopCategory>("category");
    binder.Link("slotRoot", _slotRoot);
    binder.OptionalLink("txtRemainTime", _txtRemainTime);
    binder.OptionalLink("categoryScroll", _scrollRect);
}

void UILobbyShop_CategoryBase::OnEnable() {
    // Updates at once, as the clock's next tick can be up to a second away and the text would be
    // out of date until then.
    UpdateRemainTime();
    if (_scrollRect) _scrollRect->ScrollToStart();
    TimeSystem::Inst()->OnSecond.AddListener(this, &UILobbyShop_CategoryBase::UpdateRemainTime);
}

void UILobbyShop_CategoryBase::OnDisable() {
    if (const auto clock = TimeSystem::Inst()) clock->OnSecond.RemoveListeners(this);
    ItemShopSlot::ClearScreenSession(base::EnumName(category));
}

void UILobbyShop_CategoryBase::Initialize() {
    const std::vector<const TShop*> rows = BuildList();
    // Visibility is set before the cards are spawned, so they appear under an active parent. With
    // no rows the old cards are not despawned: they stay in the hidden view until the next build
    // or DespawnAll.
    SetActive(!rows.empty());
    if (!rows.empty()) BuildSlots(rows);
}

std::vector<const TShop*> UILobbyShop_CategoryBase::BuildList() const {
    return ListShopRowsByOffer(category);
}

void UILobbyShop_CategoryBase::BuildSlots(const std::vector<const TShop*>& rows) {
    DespawnAll();
    for (const TShop* row : rows) {
        // The template's name comes from the row, so one category can mix cards of different
        // looks.
        const auto slot = framework::Utils::SpawnCell(row->slotName, _slotRoot)->GetComponent<ItemShopSlot>();
        slot->SetData(row);
        slot->OnPurchased.AddListener(this, &UILobbyShop_CategoryBase::OnSlotPurchased);
        _slots.push_back(slot);
    }
}

void UILobbyShop_CategoryBase::DespawnAll() {
    // The exchange empties `_slots` before the first card is touched, so code that runs during the
    // loop finds no card that is half released.
    for (const Ref<ItemShopSlot>& slot : std::exchange(_slots, {})) {
        if (!slot) continue;
        // The card goes back to a shared pool. A listener left on it would report the purchases of
        // its next user to this category.
        slot->OnPurchased.RemoveListeners(this);
        // A pooled card wakes before it is bound again, and must not report its old product as viewed.
        slot->SetData(nullptr);
        engine::Despawn(slot->GetNode());
    }
}

engine::Task<> UILobbyShop_CategoryBase::RefreshNextFrame() {
    // The view may be destroyed during the wait, which the test of `self` below catches.
    const Ref self(this);
    co_await engine::NextFrame();
    // Rebuilding would switch the view on again, over the sub-tab that the player has gone to meanwhile.
    if (self && IsActiveSelf()) Initialize();
}

// Only the recurring categories count down to a reset. No value means no countdown, and
// UpdateRemainTime then hides the text.
std::optional<base::TimeSpan> UILobbyShop_CategoryBase::GetRemainTime() const {
    switch (category) {
        case eShopCategory::Daily: return TimeSystem::Inst()->RemainTimeToNextDay();
        case eShopCategory::Weekly: return TimeSystem::Inst()->RemainTimeToNextWeek();
        case eShopCategory::Monthly: return TimeSystem::Inst()->RemainTimeToNextMonth();
        default: return std::nullopt;
    }
}

std::string UILobbyShop_CategoryBase::FormatRemainTime(base::TimeSpan remaining) const {
    return Localize(remaining);
}

void UILobbyShop_CategoryBase::UpdateRemainTime() {
    if (!_txtRemainTime) return;
    const std::optional<base::TimeSpan> remaining = GetRemainTime();
    _txtRemainTime->SetActive(remaining.has_value());
    if (remaining) _txtRemainTime->SetText(FormatRemainTime(*remaining));
}

void UILobbyShop_Package::Bind(engine::Binder& binder) {
    UILobbyShop_CategoryBase::Bind(binder);
    binder.Link("prevButton", _prevButton);
    binder.Link("nextButton", _nextButton);
    binder.Link("indicatorDots", _indicatorDots);
    binder.Handler("OnClickPrev", &UILobbyShop_Package::OnClickPrev);
    binder.Handler("OnClickNext", &UILobbyShop_Package::OnClickNext);
}

std::vector<const TShop*> UILobbyShop_Package::BuildList() const {
    std::vector<const TShop*> rows = UILobbyShop_CategoryBase::BuildList();
    // The minimum makes this shrink only; a shorter list is not padded with null rows. As the rows
    // come sorted by offer, the sold-out ones at the end are the first to be cut.
    rows.resize(std::min(rows.size(), MAX_PACKAGE_COUNT));
    return rows;
}

void UILobbyShop_Package::BuildSlots(const std::vector<const TShop*>& rows) {
    UILobbyShop_CategoryBase::BuildSlots(rows);
    // New cards replace all the old ones, so the page has to be applied again. It stays where the
    // player was, as far as it still exists.
    ShowPage(_currentIndex);
}

void UILobbyShop_Package::ShowPage(int page) {
    const int pageCount = static_cast<int>(_slots.size());
    // A page that has gone falls back to the last one: at index 2 with two cards left, the range
    // is 0 to 1 and the result 1. The inner maximum keeps the upper bound at 0 when there are no
    // cards, since clamp needs a range that is not reversed.
    _currentIndex = std::clamp(page, 0, std::max(pageCount - 1, 0));
    for (int i = 0; i < pageCount; ++i) _slots[i]->SetActive(i == _currentIndex);
    for (int i = 0; i < std::ssize(_indicatorDots); ++i) {
        // Dots beyond the number of cards are hidden. Pages beyond the number of dots can still be
        // reached, but have no dot.
        _indicatorDots[i]->SetActive(i < pageCount);
        _indicatorDots[i]->SetOn(i == _currentIndex);
    }
    // Paging does not wrap around: each button goes dead at its own end, and both do with a single
    // card.
    _prevButton->SetInteractable(_currentIndex > 0);
    _nextButton->SetInteractable(_currentIndex < pageCount - 1);
}

void UILobbyShop_Event::Bind(engine::Binder& binder) {
    UILobbyShop_CategoryBase::Bind(binder);
    binder.Field("eventType", _eventType);
}

std::shared_ptr<EventBase> UILobbyShop_Event::Event() const {
    return PDManager::Data().Event->GetEvent(_eventType);
}

bool UILobbyShop_Event::IsAvailable() const {
    if (!Event()) return false;
    // A running event is enough for every type but AstralVow, whose content the player must also
    // have unlocked.
    return _eventType != eEventType::AstralVow || PDManager::Data().Content->IsUnlocked(eContent::AstralVow);
}

void UILobbyShop_Event::Initialize() {
    UILobbyShop_CategoryBase::Initialize();
    // Building the category counts as viewing it, even when the list came out empty. The event is
    // fetched again and may be null if none is active.
    if (const auto event = Event()) event->MarkShopViewed();
}

std::optional<base::TimeSpan> UILobbyShop_Event::GetRemainTime() const {
    const auto event = Event();
    // An event that is over but still listed gives no value, so the countdown disappears instead
    // of showing zero or less.
    if (!event || event->GetRemaining() <= base::TimeSpan()) return std::nullopt;
    return event->GetRemaining();
}

std::string UILobbyShop_Event::FormatRemainTime(base::TimeSpan remaining) const {
    return LocalizeCountdown(remaining);
}

void UILobbyShop_Pass::Bind(engine::Binder& binder) {
    UILobbyShop_CategoryBase::Bind(binder);
    binder.Field("passType", _passType);
}

std::shared_ptr<PassData> UILobbyShop_Pass::Pass() const {
    return PDManager::Data().Pass->GetActivePassByType(_passType);
}

bool UILobbyShop_Pass::IsAvailable() const {
    return !SpecCall::IsIapInspection() && Pass();
}

void UILobbyShop_Pass::Initialize() {
    // Returns before the pass is marked, so a pass hidden for inspection does not count as viewed.
    if (SpecCall::IsIapInspection()) return SetActive(false);
    UILobbyShop_CategoryBase::Initialize();
    if (const auto pass = Pass()) pass->MarkShopViewed();
}

std::optional<base::TimeSpan> UILobbyShop_Pass::GetRemainTime() const {
    const auto pass = Pass();
    // A permanent pass has no end to count down to.
    if (!pass || pass->IsPermanent()) return std::nullopt;
    const int64_t seconds = pass->GetRemainSec(TimeSystem::Inst()->CurrentUnixTimestamp());
    if (seconds < 1) return std::nullopt;
    return base::TimeSpan::FromSeconds(seconds);
}

std::string UILobbyShop_Pass::FormatRemainTime(base::TimeSpan remaining) const {
    return LocalizeCountdown(remaining);
}

void UILobbyShop_Dummy::Initialize() {
    // The reverse of the pass category: this one appears only during inspection, and then builds
    // its cards like any other.
    if (!SpecCall::IsIapInspection()) return SetActive(false);
    UILobbyShop_CategoryBase::Initialize();
}

void UILobbyShop_Gacha::Bind(engine::Binder& binder) {
    binder.Link("gachaNormal", _gachaNormal);
    binder.Link("gachaSpecial", _gachaSpecial);
}

void UILobbyShop_Gacha::Initialize() {
    // No list is built and visibility is left alone; each slot fetches its own gacha and refreshes
    // itself.
    _gachaNormal->SetData(kNormalGachaId);
    _gachaSpecial->SetData(kSpecialGachaId);
}

void UILobbyShop_ADRemove::Bind(engine::Binder& binder) {
    binder.Handler("OnClickAdRemove", &UILobbyShop_ADRemove::OnClick);
}

void UILobbyShop_ADRemove::Initialize() {
    SetActive(!SpecCall::IsIapInspection());
}

void UILobbyShop_ADRemove::OnClick() {
    // Show can return nothing, in which case there is no popup to fill.
    if (const auto popup = PopupManager::Show<PopupPremiumOffer>(ePopupType::PREMIUM_OFFER)) popup->SetData();
}

}  // namespace game
