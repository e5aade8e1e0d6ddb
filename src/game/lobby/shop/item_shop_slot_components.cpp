/*
 * Draws the parts of a shop card and carries a tap on its button through to the purchase. Each
 * part is tied to its card by BindSlot, which must come before the part reads the row.
 * OnSlotDataSet then handles what is fixed for the row, and OnRefresh what can change while the
 * row stays, such as purchase counts. A tap runs OnClickPurchase, Confirm and Proceed, where a
 * popup may step in and continue through a callback, and ends in the card's TryPurchase. Parts
 * query the shared card for the row's state and keep hardly any of their own.
 */
#include "game/lobby/shop/item_shop_slot_components.h"

#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/select_box.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/lobby/shop/item_shop_slot.h"
#include "game/screens/items/popup_item_info.h"
#include "game/screens/items/popup_select_box.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/items/slot_reward_item.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/resource_manager.h"
#include "game/shell/toasts/toast_manager.h"

namespace game {
namespace {

constexpr Vec2 kIconSize{128, 128};
constexpr Vec2 kShopPictureSize{256, 256};
constexpr std::string_view DAILY_KEY = "UI_SHOP_DAILY_COUNT";
constexpr std::string_view WEEKLY_KEY = "UI_SHOP_WEEKLY_COUNT";
constexpr std::string_view MONTHLY_KEY = "UI_SHOP_MONTHLY_COUNT";
constexpr std::string_view LIMIT_KEY = "UI_SHOP_LIMIT_COUNT";

void ShowIf(Ref<Node> node, bool isShown) {
    if (node) node->SetActive(isShown);
}

void Write(Ref<engine::Text> label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// The helper takes a double, which holds whole amounts exactly up to 2^53.
std::string AmountText(int64_t amount) {
    return framework::Utils::GetThousandCommaText(static_cast<double>(amount));
}

// A cost of type NONE clears the text and switches the icon off, so that a card which changes rows
// does not keep the last row's cost. The text is written before the icon is tested, because either
// link may be absent.
void ShowCost(Ref<engine::Image> icon, Ref<engine::Text> amount, ItemAmount cost) {
    const bool hasCost = cost.type != eItem::NONE;
    Write(amount, hasCost ? AmountText(cost.amount) : "");
    if (!icon) return;
    icon->SetEnabled(hasCost);
    if (hasCost) icon->SetSprite(ResourceManager::ItemIcon(cost.type));
}

// The first select box in reward order wins and later ones are ignored, so callers treat a row as
// having one box at most. NONE says that it has none.
eItem FindSelectBox(const std::vector<ItemAmount>& rewards) {
    for (const ItemAmount& reward : rewards) {
        if (SelectBoxManager::IsSelectBox(reward.type)) return reward.type;
    }
    return eItem::NONE;
}

void OpenSelectBox(Ref<ItemShopSlot> slot, eItem box) {
    // The callback runs when the card may already be gone, so it holds its own Ref and tests it
    // before the refresh.
    const auto refresh = [slot] {
        if (slot) slot->Refresh();
    };
    PopupSelectBox::Open(box, refresh, std::string(slot->ShopId()));
}

// A tap on a select box opens the popup for choosing, and a tap on other goods opens the info
// popup. The shop id goes along as the box's key, the same id that OpenSelectBox hands to its
// popup. Both callbacks capture by value, because they run long after this call has returned.
void ShowInCell(Ref<CellItemViewCommon> cell, Ref<ItemShopSlot> slot, ItemAmount reward) {
    RewardData data(reward.type, reward.amount);
    if (SelectBoxManager::IsSelectBox(reward.type)) {
        data.SelectBoxKey = slot->ShopId();
        cell->SetData(data, [slot, reward] { OpenSelectBox(slot, reward.type); });
    } else {
        cell->SetData(data, [reward] { PopupItemInfo::Open(reward.type, reward.amount, eCountMode::Provided); });
    }
}

/// Hides the cells that are left over.
template <class Cell>
void FillCells(const std::vector<Ref<Cell>>& cells, const std::vector<ItemAmount>& rewards, auto show) {
    // With 4 cells and 2 rewards, cells 0 and 1 are filled and cells 2 and 3 are hidden. With 2
    // cells and 3 rewards, the third reward is not drawn.
    for (size_t i = 0; i < cells.size(); ++i) {
        cells[i]->SetActive(i < rewards.size());
        if (i < rewards.size()) show(cells[i], rewards[i]);
    }
}

}  // namespace

QS_COMPONENT(ShopRewardCell);
QS_COMPONENT(ItemShopSlotComponent_PurchaseButton);
QS_COMPONENT(ItemShopSlotComponent_PurchaseSimple);
QS_COMPONENT(ItemShopSlotComponent_AllCount);
QS_COMPONENT(ItemShopSlotComponent_DailyCount);
QS_COMPONENT(ItemShopSlotComponent_PeriodCount);
QS_COMPONENT(ItemShopSlotComponent_Price);
QS_COMPONENT(ItemShopSlotComponent_RewardView);
QS_COMPONENT(ItemShopSlotComponent_SelectBox);
QS_COMPONENT(ItemShopSlotComponent_Frame);
QS_COMPONENT(ItemShopSlotComponent_IsDouble);
QS_COMPONENT(ItemShopSlotComponent_MainImage);
QS_COMPONENT(ItemShopSlotComponent_MainName);
QS_COMPONENT(ItemShopSlotComponent_Sale);
QS_COMPONENT(ItemShopSlotComponent_Stage);

void ShopRewardCell::Bind(engine::Binder& binder) {
    binder.OptionalLink("imgIcon", _imgIcon);
    binder.Link("txtAmount", _txtAmount);
    binder.Handler("OnClickInfo", &ShopRewardCell::OnClickInfo);
}

void ShopRewardCell::SetData(eItem type, int64_t amount) {
    _type = type;
    _amount = amount;
    // The amount is written before the icon is tested, since a cell without an icon has nothing
    // more to do.
    _txtAmount->SetText(AmountText(amount));
    if (!_imgIcon) return;
    if (const engine::Sprite icon = ResourceManager::ItemIcon(type)) _imgIcon->SetSprite(icon);
    _imgIcon->GetRect()->SetSize(kIconSize);
}

void ShopRewardCell::OnClickInfo() {
    if (_type != eItem::NONE) PopupItemInfo::Open(_type, _amount, eCountMode::Provided);
}

// From here on the card's Refresh reaches the part through the event, and the virtual call lands
// in the part's own override. OnSlotDataSet is not tied to that event, so a Refresh alone does not
// run it.
void ItemShopSlotComponent::BindSlot(Ref<ItemShopSlot> slot) {
    Slot = slot;
    slot->OnRefresh.AddListener(this, &ItemShopSlotComponent::OnRefresh);
}

// Null both when no card is bound and when the card has no row, so one test in a part covers both
// cases.
const TShop* ItemShopSlotComponent::Spec() const {
    return Slot ? Slot->Spec() : nullptr;
}

// Buying

void ItemShopSlotPurchaseControl::Bind(engine::Binder& binder) {
    binder.Handler("OnClickPurchase", &ItemShopSlotPurchaseControl::OnClickPurchase);
}

void ItemShopSlotPurchaseControl::OnClickPurchase() {
    // Taps are dropped while the card has no row or while a purchase is still running, so a double
    // tap does not start a second one.
    if (!Spec() || Slot->IsPurchasing()) return;
    const eShopPurchaseResult result = Slot->CheckCanPurchase();
    if (result == eShopPurchaseResult::OK) {
        Confirm(Spec());
    } else if (const std::string_view key = BlockedKey(result); !key.empty()) {
        ReportCurrencyShortfall(result);
        ToastManager::ShowKey(key);
    }
}

// The row is passed in rather than read from the card again, because popups may have been open
// since the tap and the card may show another row by now.
void ItemShopSlotPurchaseControl::Proceed(const TShop* spec) {
    const auto showGoods = [spec](const ShopManager::Receipt& receipt) {
        // Goods of these two kinds of row are shown elsewhere, so a reward popup here would be a
        // second one. The test is made on the row that was bought.
        const bool showsItself = ShopManager::IsCashShop(spec->Id) || ShopManager::IsSpecialShop(spec->Id);
        if (receipt && !showsItself) ItemSystem::ShowReward(*receipt);
    };
    // The gem popup keeps this callback, so it captures the card and the row instead of the
    // control, and does nothing once the card is gone.
    const auto purchase = [slot = Slot, spec, showGoods] {
        if (slot) slot->TryPurchase(spec, showGoods);
    };

    // Only a gem cost above zero asks first. A cost of 50 gems opens the popup with 50, while a
    // cost in another currency, or of 0 gems, buys at once.
    if (const ItemAmount cost = ShopManager::GetConsume(spec->Id); cost.type == eItem::GEM && cost.amount > 0) {
        PopupGemConfirm::ShowConfirmOnly(cost.amount, purchase);
    } else {
        purchase();
    }
}

// An empty key means that the result has no message. The keys are literals, so the returned views
// stay valid.
std::string_view ItemShopSlotPurchaseControl::BlockedKey(eShopPurchaseResult result) const {
    switch (result) {
        case eShopPurchaseResult::PRE_PURCHASE_NEEDED: return "PopupToast_Shop_Pre_Purchase_Needed";
        case eShopPurchaseResult::SOLD_OUT: return "PopupToast_Shop_Sold_Out";
        case eShopPurchaseResult::DAILY_SOLD_OUT: return "PopupToast_Shop_Daily_Sold_Out";
        case eShopPurchaseResult::NOT_ENOUGH_CURRENCY: return "PopupToast_Not_Enough_Currency";
        default: return {};
    }
}

void ItemShopSlotPurchaseControl::ReportCurrencyShortfall(eShopPurchaseResult result) const {
    // Called for each blocked result that has a toast, so it filters for the one that is worth
    // logging.
    if (result != eShopPurchaseResult::NOT_ENOUGH_CURRENCY) return;
    const ItemAmount cost = Slot->GetConsume();
    LogManager::Inst()->CURRENCY_SHORTFALL(cost.type, cost.amount, "shop_" + Spec()->Id);
}

void ItemShopSlotComponent_PurchaseButton::Bind(engine::Binder& binder) {
    ItemShopSlotPurchaseControl::Bind(binder);
    binder.OptionalLink("goSoldOut", _goSoldOut);
    binder.OptionalLink("btnCash", _btnCash);
    binder.OptionalLink("btnAd", _btnAd);
    binder.OptionalLink("btnCurrency", _btnCurrency);
    binder.OptionalLink("btnFree", _btnFree);
    binder.OptionalLink("goFreeBadge", _goFreeBadge);
    binder.OptionalLink("txtPrice", _txtPrice);
    binder.OptionalLink("imgCost", _imgCost);
    binder.OptionalLink("txtCost", _txtCost);
}

void ItemShopSlotComponent_PurchaseButton::OnRefresh() {
    // Without a row the buttons stay as they were last drawn.
    if (!Spec()) return;
    const bool isForCurrency = !Slot->IsCashShop() && !Slot->IsAdShop() && !Slot->IsFreeShop();
    ShowIf(_btnCash, Slot->IsCashShop());
    ShowIf(_btnAd, Slot->IsAdShop());
    ShowIf(_btnFree, Slot->IsFreeShop());
    ShowIf(_btnCurrency, isForCurrency);
    // A free row that is sold out keeps its button and gains the sold-out node, but loses the
    // badge that calls for a tap.
    ShowIf(_goFreeBadge, Slot->IsFreeShop() && !Slot->IsSoldOut());
    ShowIf(_goSoldOut, Slot->IsSoldOut());
    if (Slot->IsCashShop()) Write(_txtPrice, Slot->GetLocalizedPrice());
    if (isForCurrency) ShowCost(_imgCost, _txtCost, Slot->GetConsume());
}

// A row with a select box takes one more step: its popup must confirm before Proceed runs. The
// card still shows the tapped row here, as OnClickPurchase calls this directly, so its rewards
// belong to spec.
void ItemShopSlotComponent_PurchaseButton::Confirm(const TShop* spec) {
    const eItem box = FindSelectBox(Slot->GetRewards());
    if (box == eItem::NONE) return Proceed(spec);
    // The popup may outlive this control, so the callback holds a Ref to it and tests it.
    const auto proceed = [self = Ref(this), spec] {
        if (self) self->Proceed(spec);
    };
    PopupSelectBoxConfirm::Open(box, proceed, spec->Id);
}

std::string_view ItemShopSlotComponent_PurchaseButton::BlockedKey(eShopPurchaseResult result) const {
    // This control adds the message for a box whose contents are not chosen yet, and leaves the
    // other results to the base.
    if (result == eShopPurchaseResult::SELECT_NEEDED) return "PopupToast_SelectBox_Need_Select";
    return ItemShopSlotPurchaseControl::BlockedKey(result);
}

void ItemShopSlotComponent_PurchaseSimple::Bind(engine::Binder& binder) {
    ItemShopSlotPurchaseControl::Bind(binder);
    binder.OptionalLink("txtPrice", _txtPrice);
}

void ItemShopSlotComponent_PurchaseSimple::OnRefresh() {
    // The store's price is written without looking at how the row is paid for.
    Write(_txtPrice, Slot->GetLocalizedPrice());
}

void ItemShopSlotComponent_Price::Bind(engine::Binder& binder) {
    binder.OptionalLink("goCash", _goCash);
    binder.OptionalLink("goAd", _goAd);
    binder.OptionalLink("goCurrency", _goCurrency);
    binder.OptionalLink("txtPrice", _txtPrice);
    binder.OptionalLink("imgCost", _imgCost);
    binder.OptionalLink("txtCost", _txtCost);
}

void ItemShopSlotComponent_Price::OnRefresh() {
    if (!Spec()) return;
    // Unlike in the purchase button, a free row counts as a currency row here, and ShowCost
    // decides what is left to show.
    const bool isForCurrency = !Slot->IsCashShop() && !Slot->IsAdShop();
    ShowIf(_goCash, Slot->IsCashShop());
    ShowIf(_goAd, Slot->IsAdShop());
    ShowIf(_goCurrency, isForCurrency);
    if (Slot->IsCashShop()) Write(_txtPrice, Slot->GetLocalizedPrice());
    if (isForCurrency) ShowCost(_imgCost, _txtCost, Slot->GetConsume());
}

// Limits

void ItemShopSlotLimit::Bind(engine::Binder& binder) {
    binder.Link("roots", _roots);
    binder.Link("txtCount", _txtCount);
}

// The order of the list is the priority: the first limit above zero is shown, and zero or less
// means that the row does not have that limit. All roots are hidden when none is found.
void ItemShopSlotLimit::ShowFirst(std::initializer_list<Limit> limits) {
    const auto limit = std::ranges::find_if(limits, [](const Limit& each) { return each.allowed > 0; });
    for (const Ref<Node>& root : _roots) root->SetActive(limit != limits.end());
    if (limit == limits.end()) return;
    // The text gets what is left and what is allowed. With 5 allowed and 2 bought it gets 3 and 5,
    // and with 7 bought it gets 0 and 5, as the difference is held at zero.
    TextLocalize(_txtCount, limit->key, std::max(limit->allowed - limit->bought, 0), limit->allowed);
}

void ItemShopSlotComponent_AllCount::OnRefresh() {
    if (Spec()) ShowFirst({{"UI_SHOP_ALL_COUNT", Spec()->allCount, Slot->GetPurchaseCount()}});
}

void ItemShopSlotComponent_DailyCount::OnRefresh() {
    if (Spec()) ShowFirst({{DAILY_KEY, Spec()->dailyCount, Slot->GetDailyPurchaseCount()}});
}

void ItemShopSlotComponent_PeriodCount::OnRefresh() {
    if (!Spec()) return;
    // Shorter periods come first. A row with no daily limit, a weekly limit of 3 and 1 bought this
    // week shows 2 of 3, even if it has a monthly limit too. The last entry counts purchases over
    // no period.
    ShowFirst({{DAILY_KEY, Spec()->dailyCount, Slot->GetDailyPurchaseCount()},
               {WEEKLY_KEY, Spec()->weeklyCount, Slot->GetWeeklyPurchaseCount()},
               {MONTHLY_KEY, Spec()->monthlyCount, Slot->GetMonthlyPurchaseCount()},
               {LIMIT_KEY, Spec()->limitCount, Slot->GetPurchaseCount()}});
}

// The goods

void ItemShopSlotComponent_RewardView::Bind(engine::Binder& binder) {
    binder.Link("rewardCells", _rewardCells);
    binder.Link("rewardItemCells", _rewardItemCells);
    binder.Link("cellItemViewCommon", _cellItemViewCommon);
}

void ItemShopSlotComponent_RewardView::OnRefresh() {
    const std::vector<ItemAmount> rewards = Slot->GetRewards();
    // The first list with cells in it is used and the others are left untouched. Without a row the
    // rewards are empty, so the cells of the chosen list are all hidden.
    if (!_rewardCells.empty()) {
        FillCells(_rewardCells, rewards, [](auto cell, ItemAmount item) { cell->SetData(item.type, item.amount); });
    } else if (!_rewardItemCells.empty()) {
        FillCells(_rewardItemCells, rewards,
                  [](auto cell, ItemAmount item) { cell->SetData(RewardData(item.type, item.amount)); });
    } else {
        FillCells(_cellItemViewCommon, rewards, [this](auto cell, ItemAmount item) { ShowInCell(cell, Slot, item); });
    }
}

void ItemShopSlotComponent_SelectBox::Bind(engine::Binder& binder) {
    binder.OptionalLink("boxCell", _boxCell);
    binder.Handler("OnClickSelect", &ItemShopSlotComponent_SelectBox::OnClickSelect);
}

void ItemShopSlotComponent_SelectBox::OnSlotDataSet() {
    // The box is looked up once per row, and both the drawing and the tap rely on it, so this must
    // run before them.
    _boxType = FindSelectBox(Slot->GetRewards());
}

void ItemShopSlotComponent_SelectBox::OnRefresh() {
    // The box is drawn with an amount of 1, whatever amount the row gives. The choosing popup's
    // callback refreshes the card and so leads back here.
    if (_boxCell && _boxType != eItem::NONE) ShowInCell(_boxCell, Slot, {_boxType, 1});
}

void ItemShopSlotComponent_SelectBox::OnClickSelect() {
    if (_boxType != eItem::NONE) OpenSelectBox(Slot, _boxType);
}

void ItemShopSlotComponent_Frame::Bind(engine::Binder& binder) {
    binder.Link("imgFrame", _imgFrame);
}

void ItemShopSlotComponent_Frame::OnSlotDataSet() {
    const std::vector<ItemAmount> rewards = Slot->GetRewards();
    // A row without rewards, or a first reward without an item row, leaves the frame switched off.
    const TItem* item = rewards.empty() ? nullptr : SpecExtension::Get(rewards.front().type);
    _imgFrame->SetEnabled(item != nullptr);
    if (item) _imgFrame->SetSprite(ResourceManager::ItemFrame(item->rarity));
}

void ItemShopSlotComponent_MainImage::Bind(engine::Binder& binder) {
    binder.Link("imgMain", _imgMain);
}

void ItemShopSlotComponent_MainImage::OnSlotDataSet() {
    const engine::Sprite picture = Spec() ? engine::Sprite::Find(Spec()->MainImage) : engine::Sprite();
    _imgMain->SetEnabled(static_cast<bool>(picture));
    if (!picture) return;
    _imgMain->SetSprite(picture);
    // A picture with "Shop" anywhere in its name is drawn at 256 by 256, and others at 128 by 128.
    // The match is case-sensitive, so renaming a picture can change its size.
    _imgMain->GetRect()->SetSize(Spec()->MainImage.find("Shop") != std::string::npos ? kShopPictureSize : kIconSize);
}

void ItemShopSlotComponent_MainName::Bind(engine::Binder& binder) {
    binder.Link("txtName", _txtName);
}

void ItemShopSlotComponent_MainName::OnSlotDataSet() {
    TextLocalize(_txtName, Spec() ? Spec()->MainName : "");
}

// Badges

void ItemShopSlotComponent_IsDouble::Bind(engine::Binder& binder) {
    binder.Link("goBadge", _goBadge);
    binder.Link("txtBadge", _txtBadge);
}

void ItemShopSlotComponent_IsDouble::OnSlotDataSet() {
    // The amounts are tested for being empty because the text below takes the first one. For
    // amounts of 500 and 20 it gets 500.
    const bool isShown = Spec() && Spec()->isDouble && !Spec()->RewardAmount.empty();
    _goBadge->SetActive(isShown);
    if (isShown) TextLocalize(_txtBadge, "UI_SHOP_DOUBLE", Spec()->RewardAmount.front());
}

void ItemShopSlotComponent_Sale::Bind(engine::Binder& binder) {
    binder.Link("goBadge", _goBadge);
    binder.Link("txtBadge", _txtBadge);
}

void ItemShopSlotComponent_Sale::OnSlotDataSet() {
    const int sale = Spec() ? Spec()->sale : 0;
    // A sale of zero or less, or no row, hides the badge and leaves its text alone.
    _goBadge->SetActive(sale > 0);
    if (sale > 0) TextLocalize(_txtBadge, "UI_SHOP_SALE", sale);
}

void ItemShopSlotComponent_Stage::Bind(engine::Binder& binder) {
    binder.Link("goRoot", _goRoot);
    binder.Link("txtStage", _txtStage);
}

void ItemShopSlotComponent_Stage::OnSlotDataSet() {
    const int stage = Spec() ? Spec()->stageCondition : 0;
    // A stage of zero stands for no condition and hides the root. The label is still written, but
    // under a hidden root.
    _goRoot->SetActive(stage > 0);
    _txtStage->SetText(std::to_string(stage));
}

}  // namespace game
