/*
 * Runs two levels of tabs with the same row of buttons. Opening the shop hides the unavailable top
 * tabs and selects the first; showing a tab refreshes its categories from the current data. Inside
 * a tab with sub-tabs, ShowSubTab initializes one category, switches the others off and announces
 * the index through OnSubTabSelected. ShopSubTabCurrencyView listens to that and moves its own
 * subscription to the currency that belongs to the sub-tab.
 */
#include "game/lobby/shop/ui_lobby_shop.h"

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/spec_call.h"
#include "game/lobby/shop/ui_lobby_shop_categories.h"
#include "game/save/pd_manager.h"
#include "game/shell/resource_manager.h"

namespace game {

QS_COMPONENT(UILobbyShop);
QS_COMPONENT(UILobbyShopMainTab);
QS_COMPONENT(UILobbyShopSubEntryTab);
QS_COMPONENT(ShopSubTabCurrencyView);

void ShopTabButtons::Bind(engine::Binder& binder) {
    binder.Link("tabButtons", _buttons);
    binder.Link("tabOn", _goOn);
    binder.Link("tabOff", _goOff);
}

// An index of kNone matches no button, so every face turns to its off state. Each button needs
// both faces, as `at` throws when one is lacking.
void ShopTabButtons::Select(int index) {
    _selected = index;
    for (int i = 0; i < std::ssize(_buttons); ++i) {
        _goOn.at(i)->SetActive(i == index);
        _goOff.at(i)->SetActive(i != index);
    }
}

void UILobbyShopTabBase::Show() {
    SetActive(true);
    Refresh();
}

void UILobbyShop::Bind(engine::Binder& binder) {
    UILobbyContentBase::Bind(binder);
    _buttons.Bind(binder);
    binder.Link("shopTabs", _tabs);
    binder.Handler("SelectTab", &UILobbyShop::SelectTab);
}

void UILobbyShop::Show() {
    UILobbyContentBase::Show();
    for (size_t i = 0; i < _tabs.size(); ++i) _buttons[i]->SetActive(_tabs[i]->IsAvailable());
    // Clears the selection left from the last visit. If that was tab 0, SelectTab would otherwise
    // return at once and the tab would keep its old contents.
    _buttons.Select(ShopTabButtons::kNone);
    SelectTab(0);
}

void UILobbyShop::SelectTab(int index) {
    // Pressing the tab that is already open does not rebuild it.
    if (index == _buttons.Selected()) return;
    _buttons.Select(index);
    for (int i = 0; i < std::ssize(_tabs); ++i) i == index ? _tabs[i]->Show() : _tabs[i]->Hide();
}

void UILobbyShopMainTab::Bind(engine::Binder& binder) {
    binder.Link("gacha", _gacha);
    binder.Link("package", _package);
    binder.Link("gem", _gem);
    binder.Link("material", _material);
    binder.Link("coin", _coin);
    binder.Link("adRemove", _adRemove);
    binder.Link("dummy", _dummy);
    binder.Link("scrollRect", _scrollRect);
}

void UILobbyShopMainTab::Refresh() {
    _dummy->Initialize();
    _adRemove->Initialize();
    _gacha->Initialize();
    _material->Initialize();
    _coin->Initialize();
    // These two categories are hidden outright while SpecCall::IsIapInspection holds, and built as
    // usual otherwise.
    for (const auto& forMoney : {_package, _gem}) {
        SpecCall::IsIapInspection() ? forMoney->SetActive(false) : forMoney->Initialize();
    }
    // Comes last, once the categories above have settled which of them are visible.
    _scrollRect->ScrollToStart();
}

void UILobbyShopSubEntryTab::Bind(engine::Binder& binder) {
    _buttons.Bind(binder);
    binder.Link("categories", _categories);
    binder.Handler("SelectSubTab", &UILobbyShopSubEntryTab::SelectSubTab);
    // The buttons' states are recorded before Refresh first overwrites them. Later on, a button
    // switched off by the template could not be told from one whose category is merely
    // unavailable.
    binder.WhenBuilt([this] {
        for (size_t i = 0; i < _categories.size(); ++i) _designActives.push_back(_buttons[i]->IsActiveSelf());
    });
}

void UILobbyShopSubEntryTab::Refresh() {
    for (size_t i = 0; i < _categories.size(); ++i) _buttons[i]->SetActive(IsSubTabAvailable(i));
    // Each showing starts at the first available sub-tab, not at the last one used. With none
    // available this passes -1, which switches all categories off.
    ShowSubTab(FirstAvailable());
}

void UILobbyShopSubEntryTab::SelectSubTab(int index) {
    if (index != CurrentIndex()) ShowSubTab(index);
}

void UILobbyShopSubEntryTab::ShowSubTab(int index) {
    // Selected before the event goes out, so that a listener asking for CurrentIndex gets the same
    // index as its argument.
    _buttons.Select(index);
    for (int i = 0; i < std::ssize(_categories); ++i) {
        // Initialize decides on its category's visibility itself, so a category with nothing to
        // sell can stay hidden although its button is selected.
        i == index ? _categories[i]->Initialize() : _categories[i]->SetActive(false);
    }
    OnSubTabSelected.Dispatch(index);
}

bool UILobbyShopSubEntryTab::IsSubTabAvailable(size_t index) const {
    // The index is unchecked, and `_designActives` is filled only when the template is built, so
    // this must not be asked earlier.
    return _designActives[index] && _categories[index]->IsAvailable();
}

int UILobbyShopSubEntryTab::FirstAvailable() const {
    for (size_t i = 0; i < _categories.size(); ++i) {
        if (IsSubTabAvailable(i)) return static_cast<int>(i);
    }
    return ShopTabButtons::kNone;
}

void ShopSubTabCurrencyView::Bind(engine::Binder& binder) {
    // Currencies are matched to sub-tabs by position. Without a setting, only sub-tab 0 has one.
    _currencies = binder.GetElement().Get("currencies", std::vector{eItem::ASTRAL_VOW_CURRENCY});
    binder.Link("tab", _tab);
    binder.Link("goRoot", _goRoot);
    binder.Link("imgCurrency", _imgCurrency);
    binder.Link("txtAmount", _txtAmount);
}

void ShopSubTabCurrencyView::OnEnable() {
    _tab->OnSubTabSelected.AddListener(this, &ShopSubTabCurrencyView::Apply);
    // Catches up with a sub-tab that was chosen while this view was disabled and not listening.
    Apply(_tab->CurrentIndex());
}

void ShopSubTabCurrencyView::OnDisable() {
    _tab->OnSubTabSelected.RemoveListeners(this);
    // Dropping the subscription goes through ItemSystem, and is left out once the player's data no
    // longer exists.
    if (PDManager::IsCreated()) Subscribe(eItem::NONE);
}

void ShopSubTabCurrencyView::Apply(int subTab) {
    // Both -1 and an index past the list give NONE, which hides the view: with one currency
    // listed, sub-tab 1 shows nothing.
    const eItem currency = subTab >= 0 && subTab < std::ssize(_currencies) ? _currencies[subTab] : eItem::NONE;
    _goRoot->SetActive(currency != eItem::NONE);
    // Must precede UpdateAmount, which reads the amount of `_subscribedCurrency`.
    Subscribe(currency);
    if (currency == eItem::NONE) return;
    _imgCurrency->SetSprite(ResourceManager::ItemIcon(currency));
    UpdateAmount();
}

void ShopSubTabCurrencyView::Subscribe(eItem currency) {
    // The old subscription is removed even if the currency is the same, so applying a sub-tab
    // twice still leaves a single listener.
    const eItem previous = std::exchange(_subscribedCurrency, currency);
    if (previous != eItem::NONE) ItemSystem::RemoveListener(previous, this, &ShopSubTabCurrencyView::UpdateAmount);
    if (currency != eItem::NONE) ItemSystem::AddListener(currency, this, &ShopSubTabCurrencyView::UpdateAmount);
}

void ShopSubTabCurrencyView::UpdateAmount() {
    const auto amount = static_cast<double>(ItemSystem::GetAmount(_subscribedCurrency));
    _txtAmount->SetText(framework::Utils::GetThousandCommaText(amount));
}

}  // namespace game
