// One product's card, in the shop and in every popup that sells something. It is bound to a shop row, buys it, and
// reports which store products the player has looked at. What it shows is up to the parts that its template carries
// (item_shop_slot_components.h); content/templates/lobby/shop_cards.xml has a macro for each.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/async/event.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "framework/pattern/static.h"
#include "game/analytics/log_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "game/prelude.h"

namespace game {

class ItemShopSlotComponent;
class PopupBase;
struct TShop;

class ItemShopSlot : public engine::Component {
public:
    /// A store purchase gives an empty bundle: the store's flow grants and shows the goods itself.
    using Completion = std::function<void(const ShopManager::Receipt&)>;

    /// The screen's products are reported as viewed again the next time that they show.
    static void ClearScreenSession(std::string_view screenId);
    static void ClearScreenSessions() { ReportedShopIdsByScreen->clear(); }

    void Bind(engine::Binder& binder) override;
    void OnEnable() override { ReportPopupOpen(); }
    void OnDisable() override { ReportPopupClose(); }

    void SetData(const TShop* spec);
    void SetData(std::string_view shopId);
    void Refresh() { OnRefresh.Dispatch(); }
    /// For a host that knows better than the default where the card is shown.
    void SetPurchaseContext(LogManager::PurchaseContext context);

    /// Does nothing but complete while another attempt of this card runs.
    void TryPurchase(Completion onComplete = {}) { TryPurchase(_spec, std::move(onComplete)); }
    /// Buys the row that was tapped, which a pooled card may no longer show once the player has confirmed.
    void TryPurchase(const TShop* spec, Completion onComplete);

    /// Null until a row is bound; the queries then answer as for an unknown row.
    const TShop* Spec() const { return _spec; }
    std::string_view ShopId() const;
    const LogManager::PurchaseContext& PurchaseContext() const { return _purchaseContext; }
    bool IsPurchasing() const { return _purchasing; }
    bool IsCashShop() const { return ShopManager::IsCashShop(ShopId()); }
    bool IsAdShop() const { return ShopManager::IsAdShop(ShopId()); }
    bool IsFreeShop() const { return ShopManager::IsFreeShop(ShopId()); }
    bool IsSoldOut() const { return ShopManager::IsSoldOutAny(ShopId()); }
    bool IsPrePurchaseDone() const { return ShopManager::IsPrePurchaseDone(ShopId()); }
    int GetPurchaseCount() const { return ShopManager::GetPurchaseCount(ShopId()); }
    int GetDailyPurchaseCount() const { return ShopManager::GetDailyPurchaseCount(ShopId()); }
    int GetWeeklyPurchaseCount() const { return ShopManager::GetWeeklyPurchaseCount(ShopId()); }
    int GetMonthlyPurchaseCount() const { return ShopManager::GetMonthlyPurchaseCount(ShopId()); }
    eShopPurchaseResult CheckCanPurchase() const { return ShopManager::CheckCanPurchase(ShopId()); }
    bool CanPurchase() const { return ShopManager::CanPurchase(ShopId()); }
    std::vector<ItemAmount> GetRewards() const {
        return _spec ? ShopManager::GetReward(ShopId()) : std::vector<ItemAmount>();
    }
    ItemAmount GetConsume() const { return _spec ? ShopManager::GetConsume(ShopId()) : ItemAmount(); }
    std::string GetLocalizedPrice() const;

    engine::Event<> OnRefresh;
    engine::Event<const RewardBundle&> OnPurchased;

private:
    void CollectComponents();
    engine::Task<> RunPurchase(std::string shopId, Completion onComplete);
    engine::Task<ShopManager::Receipt> Buy(std::string shopId);

    void ReportPopupOpen();
    void ReportPopupClose();
    LogManager::PurchaseContext ResolveDefaultContext(Ref<PopupBase> host, std::string_view screenId) const;

    static inline framework::Static<std::map<std::string, std::set<std::string>>> ReportedShopIdsByScreen;

    const TShop* _spec = nullptr;
    bool _findComponentsInChildren = true;
    std::optional<std::vector<Ref<ItemShopSlotComponent>>> _components;
    bool _purchasing = false;

    LogManager::PurchaseContext _purchaseContext;
    bool _contextOverridden = false;
    bool _popupOpenReported = false;
    bool _purchasedWhileOpen = false;
    double _popupOpenTime = 0;
};

}  // namespace game
