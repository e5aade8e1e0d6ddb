// The store page of the two privileges, one tab each: what the privilege does, its daily reward while it runs, how
// long it has left, and its 30-day and unlimited products.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/shell/popups/popup_base.h"

namespace engine {
// Forward declarations do for these classes, as the views hold them only through Ref.
class Button;
class Text;
}  // namespace engine

namespace game {

// Declared without its values, a scoped enum has int as its underlying type, so the classes below
// can hold and return it by value.
enum class eItem;
class ItemShopSlot;
class RewardBundle;
class SlotRewardItem;
class UISwipeArea;

/// One privilege's tab.
class PremiumOfferTabView final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnDestroy() override { Unbind(); }

    // Shares only its name with the binder override above: this overload ties the tab to one
    // privilege and takes the callbacks for a purchase and for the daily reward.
    void Bind(eItem specialType, std::function<void(const RewardBundle&)> onPurchased,
              std::function<void(eItem)> onDailyReward);
    // Also runs from OnDestroy, so it has to cope with a tab that was never tied to a privilege.
    void Unbind();
    void Refresh();
    void RefreshRemainTime();
    // Does no more than the countdown, which keeps the effects, products and daily reward out of
    // the regular tick.
    void Tick() { RefreshRemainTime(); }
    void SetActiveTab(bool isActive);
    eItem SpecialType() const { return _specialType; }

private:
    void RefreshEffects();
    void RefreshDailyReward();
    void RefreshPurchase();

    Ref<Node> _root;
    Ref<Node> _indicator;
    Ref<Node> _purchaseRoot;
    Ref<ItemShopSlot> _slot30Day;
    Ref<ItemShopSlot> _slotUnlimited;
    Ref<ItemShopSlot> _slotUnlimitedDiscount;
    std::vector<Ref<Node>> _descSlots;
    std::vector<Ref<engine::Text>> _descTexts;
    Ref<Node> _dailyRewardRoot;
    Ref<engine::Button> _dailyRewardButton;
    /// Says that today's reward is in, where the button was.
    Ref<Node> _dailyRewardClaimed;
    std::vector<Ref<SlotRewardItem>> _dailyRewardItems;
    Ref<Node> _remainTimeRoot;
    Ref<engine::Text> _remainTimeText;
    std::string _shopId30Day;
    std::string _shopIdUnlimited;
    std::string _shopIdUnlimitedDiscount;
    // Value-initialised, so SpecialType() returns the value 0 until a privilege is set.
    eItem _specialType{};
    // Starts at -1, which no remaining time of zero or more can equal.
    int64_t _lastRemainSec = -1;
};

class PopupPremiumOffer final : public PopupBase {
public:
    enum class eTab { Premium, Normal };

    // Static, so the privilege behind a tab can be asked for without an open popup.
    static eItem GetSpecialType(eTab tab);

    void Bind(engine::Binder& binder) override;
    void OnDestroy() override;

    Ref<PopupPremiumOffer> SetData();
    void SelectTab(eTab tab);
    void Refresh();
    void Close() { Hide(); }
    void OnClickToPremium() { SelectTab(eTab::Premium); }
    void OnClickToNormal() { SelectTab(eTab::Normal); }
    // Each swipe direction has a fixed target and does not wrap round: a left swipe on the Normal
    // tab selects Normal again.
    void OnSwipeLeft() { SelectTab(eTab::Normal); }
    void OnSwipeRight() { SelectTab(eTab::Premium); }
    void OnPurchased(const RewardBundle& bundle);
    void OnClickDailyReward(eItem specialType);
    Ref<PremiumOfferTabView> CurrentTabView() const;
    eTab CurrentTab() const { return _currentTab; }

private:
    void OnSecondTick();

    Ref<PremiumOfferTabView> _premiumTab;
    Ref<PremiumOfferTabView> _normalTab;
    Ref<engine::Button> _toPremiumButton;
    Ref<engine::Button> _toPremiumButton1;
    Ref<engine::Button> _toNormalButton;
    Ref<engine::Button> _toNormalButton1;
    Ref<UISwipeArea> _swipeArea;
    eTab _currentTab = eTab::Premium;
    bool _lastActive = false;
};

}  // namespace game
