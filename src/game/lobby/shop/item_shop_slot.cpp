/*
 * Binds a shop row to a slot, passes it on to the slot's components, and buys it with money, by
 * watching an ad or through a plain purchase. TryPurchase starts a coroutine that waits for Buy,
 * then refreshes the slot, tells the listeners and calls the completion. Alongside, the slot logs
 * when a cash offer is opened and closed, at most one opening per offer and screen until that
 * screen's session is cleared.
 */
#include "game/lobby/shop/item_shop_slot.h"

#include "engine/scene/binder.h"
#include "framework/pattern/singleton.h"
#include "game/economy/shop/iap_manager.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/helpers/facade.h"
#include "game/lobby/shop/item_shop_slot_components.h"
#include "game/save/scoped_flag.h"
#include "game/shell/popups/popup_base.h"

namespace game {
namespace {

/// Unlike GetComponentInParent, it also finds a popup that is switched off.
Ref<PopupBase> FindHostPopup(Ref<Node> node) {
    for (; node; node = node->Parent()) {
        if (const auto popup = node->GetComponent<PopupBase>()) return popup;
    }
    return {};
}

}  // namespace

QS_COMPONENT(ItemShopSlot);

void ItemShopSlot::ClearScreenSession(std::string_view screenId) {
    ReportedShopIdsByScreen->erase(std::string(screenId));
}

void ItemShopSlot::Bind(engine::Binder& binder) {
    binder.Field("findComponentsInChildren", _findComponentsInChildren);
}

void ItemShopSlot::SetData(std::string_view shopId) {
    SetData(Facade::Spec()->TShop().Get(shopId));
}

void ItemShopSlot::SetData(const TShop* spec) {
    // Has to precede the assignment, because the closing report reads the id from the old row.
    // Setting the same id again does not count as closing.
    if (!spec || spec->Id != ShopId()) ReportPopupClose();
    _spec = spec;
    // Collected once, on the first SetData; components added later are not picked up.
    if (!_components) CollectComponents();
    for (const auto& component : *_components) component->OnSlotDataSet();
    Refresh();
    ReportPopupOpen();
}

void ItemShopSlot::CollectComponents() {
    _components = _findComponentsInChildren
                      ? GetComponentsInChildren<ItemShopSlotComponent>(engine::Search::IncludeInactive)
                      : GetNode()->GetComponents<ItemShopSlotComponent>();
    for (const auto& component : *_components) component->BindSlot(this);
}

// From now on ReportPopupOpen no longer works out a context of its own. To appear in the opening
// report, this must be called before SetData.
void ItemShopSlot::SetPurchaseContext(LogManager::PurchaseContext context) {
    _purchaseContext = std::move(context);
    _contextOverridden = true;
}

std::string_view ItemShopSlot::ShopId() const {
    return _spec ? std::string_view(_spec->Id) : std::string_view();
}

std::string ItemShopSlot::GetLocalizedPrice() const {
    return _spec && !_spec->ProductId.empty() ? IAPManager::Inst()->GetLocalizedPrice(_spec->ProductId) : "";
}

void ItemShopSlot::TryPurchase(const TShop* spec, Completion onComplete) {
    if (spec && !_purchasing) {
        RunPurchase(spec->Id, std::move(onComplete)).Forget();
    } else if (onComplete) {
        // A missing row or a purchase already in progress is answered at once with no receipt, so
        // the caller is not left waiting.
        onComplete(std::nullopt);
    }
}

// Takes the id as its own copy, since the slot may be given another row during the wait. The
// completion is called after a failure too, then with an empty receipt.
engine::Task<> ItemShopSlot::RunPurchase(std::string shopId, Completion onComplete) {
    const ShopManager::Receipt receipt = co_await Buy(shopId);
    if (receipt) {
        // A purchase that ends after the slot has moved on to another offer must not mark that
        // other offer as bought.
        if (shopId == ShopId()) _purchasedWhileOpen = true;
        Refresh();
        OnPurchased.Dispatch(*receipt);
    }
    if (onComplete) onComplete(receipt);
}

engine::Task<ShopManager::Receipt> ItemShopSlot::Buy(std::string shopId) {
    // Lives in the coroutine's frame, so it spans the waits below and ends before RunPurchase
    // continues with the receipt.
    const ScopedFlag purchasing(_purchasing);
    if (ShopManager::IsCashShop(shopId)) {
        const std::string attemptId = LogManager::Inst()->IssueAttemptId(shopId);
        LogManager::Inst()->INAPP_PURCHASE_ATTEMPT(shopId, attemptId, _purchaseContext);
        const bool isBought = co_await IAPManager::Inst()->TryPurchase(shopId, _purchaseContext, attemptId);
        // A bought cash offer gives a receipt with an empty bundle. Success is told by the receipt
        // being there, not by its contents.
        co_return isBought ? ShopManager::Receipt(RewardBundle()) : std::nullopt;
    }
    if (ShopManager::IsAdShop(shopId)) {
        // Turns the callback into something to wait for. The callback's copy completes the same
        // task, and the purchase stays in progress until it is called.
        engine::CompletionSource<ShopManager::Receipt> adOver;
        ShopManager::PurchaseWithAd(
            shopId, [adOver](ShopManager::Receipt receipt) mutable { adOver.TrySetResult(std::move(receipt)); });
        co_return co_await adOver.GetTask();
    }
    co_return ShopManager::Purchase(shopId);
}

void ItemShopSlot::ReportPopupOpen() {
    if (_popupOpenReported || !IsActiveAndEnabled() || !_spec || !IsCashShop()) return;
    const Ref<PopupBase> host = FindHostPopup(GetNode());
    const std::string screenId(host ? base::EnumName(host->PopupType()) : base::EnumName(_spec->Category));
    if (!_contextOverridden) _purchaseContext = ResolveDefaultContext(host, screenId);
    // The insertion fails if this screen has already reported the offer. The method then ends
    // before `_popupOpenReported` is set, so no closing is reported either.
    if (!(*ReportedShopIdsByScreen)[screenId].insert(_spec->Id).second) return;

    _popupOpenReported = true;
    _purchasedWhileOpen = false;
    _popupOpenTime = Time::Now(engine::Clock::Real);
    LogManager::Inst()->INAPP_POPUP_OPEN(_spec->Id, screenId, _purchaseContext);
}

void ItemShopSlot::ReportPopupClose() {
    // Clearing the flag first gives at most one closing per opening. The flag is only set while a
    // row is bound, so `_spec` can be read below.
    if (!std::exchange(_popupOpenReported, false) || !LogManager::IsInstantiated()) return;
    // Seconds to whole milliseconds: 2.5 s becomes 2500.
    const auto durationMs = static_cast<int64_t>((Time::Now(engine::Clock::Real) - _popupOpenTime) * 1000);
    LogManager::Inst()->INAPP_POPUP_CLOSE(_spec->Id, _purchasedWhileOpen ? 1 : 0, durationMs, _purchaseContext);
}

// During a battle the location is the battle, with or without a popup. Otherwise it is the popup
// if there is one, and the shop if not. A popup's offer is named by its main image, or by the
// screen id when it has none.
LogManager::PurchaseContext ItemShopSlot::ResolveDefaultContext(Ref<PopupBase> host, std::string_view screenId) const {
    const bool isInBattle = Facade::CurrentSceneType == eSceneType::INGAME;
    if (!host) return {isInBattle ? LogManager::AT_LOC_INGAME : LogManager::AT_LOC_SHOP, _spec->Id};
    return {isInBattle ? LogManager::AT_LOC_INGAME : LogManager::AT_LOC_POPUP,
            _spec->MainImage.empty() ? screenId : std::string_view(_spec->MainImage), host->AppEventTrigger,
            host->AppEventContext};
}

}  // namespace game
