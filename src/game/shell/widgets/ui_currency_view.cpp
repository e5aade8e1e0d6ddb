/*
 * Follows the amount of one item and writes it as text, counting from the number shown to the new
 * one. Register subscribes the view to the item and enters it in a shared table, through which the
 * static flight calls find the views; UnRegister undoes both. BeginFlyPending takes a credited
 * amount off the shown number and freezes it, and PlayPendingTween counts up to the real amount.
 * ForceChangeValue leaves this scheme until ChangeTargetCurrency registers the view again.
 */
#include "game/shell/widgets/ui_currency_view.h"

#include <map>
#include <set>

#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/helpers/number_text.h"
#include "framework/module/object_reference.h"
#include "framework/utils/node_extension.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/helpers/item_extension.h"
#include "game/save/pd_manager.h"
#include "game/save/player_energy.h"
#include "game/screens/items/popup_item_info.h"
#include "game/shell/badges/red_dot_manager.h"
#include "game/shell/badges/ui_red_dot.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/resource_manager.h"
#include "game/shell/sound_manager.h"

namespace game {
namespace {

using engine::Tween;
using Views = std::set<Ref<UICurrencyView>>;

constexpr float kCountUpSeconds = 0.5f;

framework::Static<std::map<eItem, Views>> _activeViews;

// Makes an empty set for an item without one, and drops references to views that are gone before
// the caller walks it.
Views& ViewsOf(eItem item) {
    Views& views = (*_activeViews)[item];
    std::erase_if(views, [](const auto& view) { return !view; });
    return views;
}

}  // namespace

QS_COMPONENT(UICurrencyView);

void UICurrencyView::BeginFlyPending(eItem itemType, int64_t rollbackAmount) {
    if (!ViewsOf(itemType).empty()) SoundManager::PlaySFX("SFX_Currency_Fly");
    for (const auto& view : ViewsOf(itemType)) view->HoldBack(rollbackAmount);
}

void UICurrencyView::PlayPendingTween(eItem itemType) {
    if (!ViewsOf(itemType).empty()) SoundManager::PlaySFX("SFX_Currency_Get");
    for (const auto& view : ViewsOf(itemType)) view->Release();
}

std::string UICurrencyView::GetRedDotKey(eItem itemType) {
    return itemType == eItem::ENERGY ? "ENERGY/SUPPLY" : "";
}

void UICurrencyView::RefreshRedDotValue(eItem itemType) {
    if (itemType != eItem::ENERGY) return;
    RedDotManager::SetRedDot(GetRedDotKey(itemType), PDManager::Data().Energy->HasReadySupply());
}

void UICurrencyView::Bind(engine::Binder& binder) {
    binder.Field("item", type);
    binder.Field("goPopup", _popupType);
    binder.Field("useFullNumber", _useFullNumber);
    binder.Link("imgCurrency", imgCurrency);
    binder.Link("textCurrency", textCurrency);
    binder.OptionalLink("goBtn", _goBtn);
    binder.OptionalLink("redDot", _redDot);
    binder.Handler("OnClickCurrencyView", &UICurrencyView::OnClickCurrencyView);
    binder.Handler("OnClickGoBtn", &UICurrencyView::OnClickGoBtn);
}

void UICurrencyView::OnEnable() {
    // A forced view stays unregistered, or enabling it would replace the fixed value with the held
    // amount.
    if (!_isForced) Register();
}

void UICurrencyView::OnDisable() {
    UnRegister();
}

void UICurrencyView::ChangeTargetCurrency(eItem newType, Suffix suffixFunc) {
    // Must come before the new type is stored, because UnRegister takes the view out of the set of
    // the current type.
    UnRegister();
    type = newType;
    _suffixFunc = std::move(suffixFunc);
    _isForced = false;
    if (const auto flyTarget = GetComponent<framework::ObjectReference>()) ChangeReferenceType(flyTarget, type);
    Register();
}

void UICurrencyView::ForceChangeValue(eItem forceType, int64_t value) {
    UnRegister();
    type = forceType;
    _isForced = true;
    imgCurrency->SetSprite(ResourceManager::ItemIcon(type));
    // Written without ShowValue, so neither the suffix nor _lastValue takes part.
    textCurrency->SetText(ToDisplayText(value));
    UpdateGoBtnVisibility();
}

void UICurrencyView::SetTextColor(Color color) {
    textCurrency->SetColor(color);
}

void UICurrencyView::OnClickCurrencyView() {
    PopupItemInfo::Open(type, 0, eCountMode::Owned);
}

void UICurrencyView::OnClickGoBtn() {
    PopupManager::Show(_popupType);
}

void UICurrencyView::Register() {
    _isInitialized = false;
    _isFlyPending = false;
    _pendingRollbackTotal = 0;
    if (type == eItem::NONE) return UpdateGoBtnVisibility();
    ItemSystem::AddListener(type, this, &UICurrencyView::UpdateText);
    _followed = ItemSystem::Get(type);
    ViewsOf(type).insert(this);
    UpdateText();
}

void UICurrencyView::UnRegister() {
    // Through the record and not the save, which a restart drops before it destroys the screens.
    if (const auto followed = std::exchange(_followed, nullptr))
        followed->RemoveListener(this, &UICurrencyView::UpdateText);
    ViewsOf(type).erase(this);
    Tween::StopAll(this);
}

void UICurrencyView::UpdateText() {
    UpdateGoBtnVisibility();
    _pendingTargetValue = HeldAmount();
    // While icons fly only the target is kept up to date; Release counts to it later.
    if (_isFlyPending) return;
    // The first update after Register shows the amount at once, and later ones count.
    if (std::exchange(_isInitialized, true)) return CountUp();
    imgCurrency->SetSprite(ResourceManager::ItemIcon(type));
    ShowValue(_pendingTargetValue);
}

void UICurrencyView::HoldBack(int64_t rollbackAmount) {
    Tween::StopAll(this);
    _isFlyPending = true;
    _pendingTargetValue = HeldAmount();
    if (rollbackAmount <= 0) return;
    // Flights add up, each capped at what is left of the held amount. With 1000 held, a rollback
    // of 300 shows 700; if 200 more are credited and held back, the total is 500 of 1200 and 700
    // stays. A first rollback of 5000 against 1000 is cut to 1000 and shows 0.
    _pendingRollbackTotal +=
        std::min(rollbackAmount, std::max<int64_t>(_pendingTargetValue - _pendingRollbackTotal, 0));
    ShowValue(std::max<int64_t>(_pendingTargetValue - _pendingRollbackTotal, 0));
}

void UICurrencyView::Release() {
    // A view that holds nothing back, such as one registered after the flight began, does not
    // count again.
    if (!std::exchange(_isFlyPending, false)) return;
    _pendingRollbackTotal = 0;
    CountUp();
}

void UICurrencyView::CountUp() {
    Tween::StopAll(this);
    // Counted back from the target, so that it ends on exactly that.
    const auto distance = static_cast<double>(_pendingTargetValue - _lastValue);
    // From 700 to 1200 the distance is 500, so at t = 0.5 the text says 950. ShowValue records
    // each step, so a count that is cut short restarts from the number last shown.
    Tween::Progress(this, kCountUpSeconds, [this, distance](float t) {
        ShowValue(_pendingTargetValue - base::SaturateCast<int64_t>(distance * (1 - t)));
    });
}

void UICurrencyView::ShowValue(int64_t value) {
    _lastValue = value;
    textCurrency->SetText(_suffixFunc ? ToDisplayText(value) + "/" + _suffixFunc() : ToDisplayText(value));
}

int64_t UICurrencyView::HeldAmount() const {
    return _followed ? _followed->Amount : _lastValue;
}

std::string UICurrencyView::ToDisplayText(int64_t value) const {
    const auto write = _useFullNumber ? framework::Utils::GetThousandCommaText : framework::Utils::GetKmbtText;
    return write(static_cast<double>(value));
}

void UICurrencyView::UpdateGoBtnVisibility() {
    framework::CommonExtension::SetActiveGo(_goBtn, type == eItem::ENERGY);
    UpdateRedDotKey();
}

void UICurrencyView::UpdateRedDotKey() {
    if (!_redDot) return;
    RefreshRedDotValue(type);
    _redDot->SetKey(GetRedDotKey(type));
}

}  // namespace game
