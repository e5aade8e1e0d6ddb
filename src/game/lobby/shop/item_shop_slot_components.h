// The parts that a product card is composed of. Each shows one thing about the card's row, or offers one control, and
// may sit anywhere on the card. Links that a part's template leaves out are skipped.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

enum class eItem;
enum class eShopPurchaseResult;
class CellItemViewCommon;
class ItemShopSlot;
class SlotRewardItem;
struct TShop;

/// A reward as its icon and amount, with no frame.
class ShopRewardCell final : public engine::Component {
public:
    void Bind(engine::Binder& binder) override;
    void SetData(eItem type, int64_t amount);

private:
    void OnClickInfo();

    Ref<engine::Image> _imgIcon;
    Ref<engine::Text> _txtAmount;
    eItem _type{};
    int64_t _amount = 0;
};

class ItemShopSlotComponent : public engine::Component {
public:
    void BindSlot(Ref<ItemShopSlot> slot);
    /// The card has a new row, or none.
    virtual void OnSlotDataSet() {}
    /// After that, and whenever the row's state may have changed.
    virtual void OnRefresh() {}

protected:
    const TShop* Spec() const;

    Ref<ItemShopSlot> Slot;
};

/// The way from a tap to the goods: the shop's rules, the gem confirmation, the purchase and the reward popup.
class ItemShopSlotPurchaseControl : public ItemShopSlotComponent {
public:
    void Bind(engine::Binder& binder) override;

protected:
    /// The row has passed the rules.
    virtual void Confirm(const TShop* spec) { Proceed(spec); }
    virtual std::string_view BlockedKey(eShopPurchaseResult result) const;
    void Proceed(const TShop* spec);

private:
    void OnClickPurchase();
    void ReportCurrencyShortfall(eShopPurchaseResult result) const;
};

/// One button for each way to pay, of which the row's own shows.
class ItemShopSlotComponent_PurchaseButton final : public ItemShopSlotPurchaseControl {
public:
    void Bind(engine::Binder& binder) override;
    void OnRefresh() override;

private:
    void Confirm(const TShop* spec) override;
    std::string_view BlockedKey(eShopPurchaseResult result) const override;

    Ref<Node> _goSoldOut;
    Ref<Node> _btnCash;
    Ref<Node> _btnAd;
    Ref<Node> _btnCurrency;
    Ref<Node> _btnFree;
    Ref<Node> _goFreeBadge;
    Ref<engine::Text> _txtPrice;
    Ref<engine::Image> _imgCost;
    Ref<engine::Text> _txtCost;
};

/// A lone button with the store's price. It cannot sell a select box.
class ItemShopSlotComponent_PurchaseSimple final : public ItemShopSlotPurchaseControl {
public:
    void Bind(engine::Binder& binder) override;
    void OnRefresh() override;

private:
    Ref<engine::Text> _txtPrice;
};

/// The base of the parts that say how many are left.
class ItemShopSlotLimit : public ItemShopSlotComponent {
public:
    void Bind(engine::Binder& binder) override;

protected:
    struct Limit {
        std::string_view key;
        int allowed;
        int bought;
    };

    /// Shows the first that the row has, or hides itself.
    void ShowFirst(std::initializer_list<Limit> limits);

private:
    std::vector<Ref<Node>> _roots;
    Ref<engine::Text> _txtCount;
};

class ItemShopSlotComponent_AllCount final : public ItemShopSlotLimit {
public:
    void OnRefresh() override;
};

class ItemShopSlotComponent_DailyCount final : public ItemShopSlotLimit {
public:
    void OnRefresh() override;
};

/// The limit of the shortest period.
class ItemShopSlotComponent_PeriodCount final : public ItemShopSlotLimit {
public:
    void OnRefresh() override;
};

/// The price alone, for a card whose button is elsewhere.
class ItemShopSlotComponent_Price final : public ItemShopSlotComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnRefresh() override;

private:
    Ref<Node> _goCash;
    Ref<Node> _goAd;
    Ref<Node> _goCurrency;
    Ref<engine::Text> _txtPrice;
    Ref<engine::Image> _imgCost;
    Ref<engine::Text> _txtCost;
};

/// What the row gives, in the first of its three kinds of cell that the template has.
class ItemShopSlotComponent_RewardView final : public ItemShopSlotComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnRefresh() override;

private:
    std::vector<Ref<ShopRewardCell>> _rewardCells;
    std::vector<Ref<SlotRewardItem>> _rewardItemCells;
    std::vector<Ref<CellItemViewCommon>> _cellItemViewCommon;
};

/// The row's select box, and the way to choose what comes out of it.
class ItemShopSlotComponent_SelectBox final : public ItemShopSlotComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnSlotDataSet() override;
    void OnRefresh() override;

private:
    void OnClickSelect();

    Ref<CellItemViewCommon> _boxCell;
    eItem _boxType{};
};

/// The rarity frame of the first reward.
class ItemShopSlotComponent_Frame final : public ItemShopSlotComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnSlotDataSet() override;

private:
    Ref<engine::Image> _imgFrame;
};

class ItemShopSlotComponent_IsDouble final : public ItemShopSlotComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnSlotDataSet() override;

private:
    Ref<Node> _goBadge;
    Ref<engine::Text> _txtBadge;
};

class ItemShopSlotComponent_MainImage final : public ItemShopSlotComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnSlotDataSet() override;

private:
    Ref<engine::Image> _imgMain;
};

class ItemShopSlotComponent_MainName final : public ItemShopSlotComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnSlotDataSet() override;

private:
    Ref<engine::Text> _txtName;
};

class ItemShopSlotComponent_Sale final : public ItemShopSlotComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnSlotDataSet() override;

private:
    Ref<Node> _goBadge;
    Ref<engine::Text> _txtBadge;
};

/// The stage that must be cleared.
class ItemShopSlotComponent_Stage final : public ItemShopSlotComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnSlotDataSet() override;

private:
    Ref<Node> _goRoot;
    Ref<engine::Text> _txtStage;
};

}  // namespace game
