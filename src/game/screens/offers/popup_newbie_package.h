// The beginner's packages: a tab for each that is still of use, with its buy card until it is owned and then its
// three days of rewards, each claimed by hand.
//
//     PopupManager::Show<PopupNewbiePackage>(ePopupType::NEWBIE_PACKAGE)->SetData();
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/shell/popups/popup_base.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class ItemShopSlot;
class RewardBundle;
class SlotRewardItem;

// One day of a package. It needs SetData before Refresh or a click means anything, as the package
// and day stay 0 until then.
class UINewbiePackageDaySlot final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    void SetData(int packageId, int day, std::function<void()> onClaimed);
    void Refresh();
    void OnClickClaim();

private:
    std::vector<Ref<SlotRewardItem>> _rewardItems;
    Ref<engine::Button> _btnClaim;
    Ref<Node> _goClaimed;
    Ref<engine::Text> _txtDay;
    int _packageId = 0;
    int _day = 0;
    std::function<void()> _onClaimed;
    // Set once the click listener is in place, because SetData is called repeatedly on the same
    // slot.
    bool _bound = false;
};

class UINewbiePackagePanel final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void OnDestroy() override;

    void SetData(std::function<void()> onChanged);
    void Refresh();
    bool IsVisible() const;
    int PackageId() const { return _packageId; }
    const std::string& BuyShopId() const { return _buyShopId; }
    int Index() const { return index; }

private:
    void OnPurchased(const RewardBundle& bundle);
    void OnClaimed();

    // This id, the package id and the index are filled in through the binder's fields, not by
    // SetData.
    std::string _buyShopId;
    int _packageId = 0;
    int index = 0;
    Ref<Node> _goBuy;
    Ref<ItemShopSlot> _buySlot;
    std::vector<Ref<UINewbiePackageDaySlot>> _daySlots;
    Ref<engine::Text> _txtTitle;
    std::function<void()> _onChanged;
    bool _bound = false;
};

// Joins a button to a panel. SetPanel has to come first: Init, IsVisible and SetSelected use the
// panel without testing it.
class UINewbiePackageTab final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;

    /// The popup pairs each tab with the panel of the same place.
    void SetPanel(Ref<UINewbiePackagePanel> panel) { _panel = panel; }
    void Init(std::function<void()> onSelect, std::function<void()> onChanged);
    bool IsVisible() const { return _panel->IsVisible(); }
    void SetButtonActive(bool isActive);
    void SetSelected(bool isSelected);
    Ref<UINewbiePackagePanel> Panel() const { return _panel; }

private:
    Ref<engine::Button> _button;
    Ref<Node> _goOn;
    Ref<Node> _goOff;
    Ref<UINewbiePackagePanel> _panel;
    std::vector<Ref<engine::Text>> _txtTitle;
};

// Keeps one tab selected among the visible ones, and hides itself when none is visible.
class PopupNewbiePackage final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void Show() override;
    void OnDisable() override;

    Ref<PopupNewbiePackage> SetData();
    void Refresh();
    void SelectTab(int index);

private:
    std::vector<Ref<UINewbiePackageTab>> _tabs;
    std::vector<Ref<UINewbiePackagePanel>> _panels;
    // Positions in _tabs in ascending order, rebuilt at each Refresh, so the front is the leftmost
    // candidate in list order.
    std::vector<int> _visibleIndices;
    // Position in _tabs, not in _visibleIndices; -1 means that none is selected, and so matches no
    // tab.
    int _currentIndex = -1;
    bool _initialized = false;
};

}  // namespace game
