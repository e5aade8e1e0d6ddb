/*
 * One popup serves several shop categories: the CategoryConfig entries read in Bind decide which
 * card template and which currencies each one uses. Show and SetData both lead to ApplyCategory,
 * which sets the title and the currency views and then has InitData refill `_items`. The grid
 * builds its cards from that list through MakeCard, and a purchase refills it one frame later.
 */
#include "game/lobby/shop/popup_trade_shop.h"

#include "base/format.h"
#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/lobby/shop/item_shop_slot.h"
#include "game/lobby/shop/shop_listing.h"
#include "game/shell/widgets/ui_currency_view.h"

namespace game {

QS_COMPONENT(PopupTradeShop);

void PopupTradeShop::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("loopGridView", _loopGridView);
    binder.Link("currencyViews", _currencyViews);
    binder.Link("txtTitle", _txtTitle);
    for (const engine::Element* config : binder.Data("CategoryConfig")) {
        _configs.push_back({config->Require<eShopCategory>("category"), config->Require<std::string>("slotCellName"),
                            config->Require<std::vector<eItem>>("currencies")});
    }
    // Config falls back on the first entry, which an empty list does not have, so a template
    // without any is rejected here.
    if (_configs.empty()) binder.GetElement().Fail("a trade shop needs a CategoryConfig");
}

void PopupTradeShop::Awake() {
    _loopGridView->SetProvider([this](int index) { return MakeCard(index); });
}

void PopupTradeShop::Show() {
    PopupBase::Show();
    ApplyCategory();
}

void PopupTradeShop::SetData(eShopCategory category) {
    _category = category;
    ApplyCategory();
}

const PopupTradeShop::CategoryConfig& PopupTradeShop::Config() const {
    const auto found = std::ranges::find(_configs, _category, &CategoryConfig::category);
    return found == _configs.end() ? _configs.front() : *found;
}

void PopupTradeShop::ApplyCategory() {
    TextLocalize(_txtTitle, base::Format("UI_TRADESHOP_{0}", base::EnumName(_category)));
    const std::vector<eItem>& currencies = Config().currencies;
    // Views beyond the category's currencies are switched off: with three views and two
    // currencies, the third is hidden.
    for (size_t i = 0; i < _currencyViews.size(); ++i) {
        _currencyViews[i]->SetActive(i < currencies.size());
        if (i < currencies.size()) _currencyViews[i]->ChangeTargetCurrency(currencies[i]);
    }
    InitData();
}

void PopupTradeShop::InitData() {
    _items = ListShopRows(_category);
    // `_items` is replaced before the grid hears of the count, since MakeCard indexes it
    // unchecked. The refresh covers the case where the count stays the same but the rows differ.
    _loopGridView->SetItemCount(static_cast<int>(_items.size()));
    _loopGridView->RefreshShownItems();
}

Ref<Node> PopupTradeShop::MakeCard(int index) {
    const auto card = _loopGridView->NewItem<ItemShopSlot>(Config().slotCellName);
    card->SetData(_items[index]);
    card->OnPurchased.AddListener(this, &PopupTradeShop::OnSlotPurchased);
    return card->GetNode();
}

engine::Task<> PopupTradeShop::RebuildNextFrame() {
    const Ref self(this);
    // The frame's wait lets the card finish reporting its purchase before the grid rebinds it. The
    // popup may be gone afterwards, hence the test of `self`.
    co_await engine::NextFrame();
    if (self) InitData();
}

}  // namespace game
