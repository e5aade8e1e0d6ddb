#include "game/screens/offers/popup_offer.h"

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "framework/module/time_system.h"
#include "game/economy/offers/player_offer.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/lobby/shop/item_shop_slot.h"

namespace game {

using framework::TimeSystem;

QS_COMPONENT(PopupOffer);
QS_COMPONENT(OfferTitleComponent);
QS_COMPONENT(OfferProductComponent);
QS_COMPONENT(OfferTimerComponent);

// ---- Parts

void OfferPopupComponent::BindPopup(Ref<PopupOffer> popup) {
    _popup = popup;
    popup->OnRefresh.RemoveListeners(this);
    popup->OnRefresh.AddListener(this, [this] { OnRefresh(); });
}

void OfferPopupComponent::OnDestroy() {
    if (_popup) _popup->OnRefresh.RemoveListeners(this);
    _popup = {};
}

std::shared_ptr<ItemOffer> OfferPopupComponent::Offer() const {
    return _popup ? _popup->Offer : nullptr;
}

const TOffer* OfferPopupComponent::Spec() const {
    const auto offer = Offer();
    return offer ? offer->Spec() : nullptr;
}

void OfferTitleComponent::Bind(engine::Binder& binder) {
    binder.Link("txtTitle", _txtTitle);
    binder.Link("txtDesc", _txtDesc);
}

void OfferTitleComponent::OnOfferSet() {
    const TOffer* spec = Spec();
    if (!spec) return;
    TextLocalize(_txtTitle, base::Format("UI_OFFER_{0}_TITLE", spec->Id));
    TextLocalize(_txtDesc, base::Format("UI_OFFER_{0}_DESC", spec->Id));
}

void OfferProductComponent::Bind(engine::Binder& binder) {
    binder.Link("shopSlot", _shopSlot);
    binder.Link("goSoldOut", _goSoldOut);
}

void OfferProductComponent::Awake() {
    Prepare();
}

// Also on first use: a popup that opens while another one closes can be used before it has woken.
void OfferProductComponent::Prepare() {
    if (std::exchange(_isPrepared, true)) return;
    _shopSlot->OnPurchased.AddListener(this, &OfferProductComponent::OnPurchased);
}

void OfferProductComponent::OnRefresh() {
    Prepare();
    const auto offer = Offer();
    const auto product = offer ? offer->GetMetProduct() : nullptr;
    const TOfferProduct* spec = product ? product->Spec() : nullptr;
    _shopSlot->SetActive(spec != nullptr);
    _goSoldOut->SetActive(spec == nullptr);
    if (spec) _shopSlot->SetData(spec->shopSlotName);
}

void OfferProductComponent::OnPurchased(const RewardBundle& /*bundle*/) {
    const Ref<PopupOffer> popup = Popup();
    if (!popup) return;
    // A purchase may open the next product of the offer; with none left, there is nothing more to show.
    const auto offer = Offer();
    if (offer && offer->GetMetProduct()) {
        popup->Refresh();
    } else {
        popup->Close();
    }
}

void OfferTimerComponent::Bind(engine::Binder& binder) {
    binder.Link("txtRemainTime", _txtRemainTime);
}

void OfferTimerComponent::OnEnable() {
    TimeSystem::Inst()->OnSecond.RemoveListeners(this);
    TimeSystem::Inst()->OnSecond.AddListener(this, &OfferTimerComponent::Tick);
}

void OfferTimerComponent::OnDisable() {
    if (const auto clock = TimeSystem::Inst()) clock->OnSecond.RemoveListeners(this);
}

void OfferTimerComponent::Tick() {
    const auto offer = Offer();
    if (!offer) return;
    const int64_t remain = std::max<int64_t>(0, offer->GetRemainTime());
    if (remain != _lastRemainSec) {
        _lastRemainSec = remain;
        _txtRemainTime->SetText(LocalizeCountdown(base::TimeSpan::FromSeconds(static_cast<double>(remain))));
    }
    if (remain == 0 && Popup()) Popup()->Close();
}

// ---- Popup

void PopupOffer::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Handler("Close", &PopupOffer::Close);
}

void PopupOffer::OnDestroy() {
    PopupBase::OnDestroy();
    OnRefresh.RemoveAllListeners();
}

void PopupOffer::HideComplete() {
    PopupBase::HideComplete();
    // The lobby makes a popup by name for each offer that it shows, and never opens one again: without this, every
    // visit to the lobby would leave one more behind.
    engine::Destroy(GetNode());
}

void PopupOffer::SetData(std::shared_ptr<ItemOffer> offer) {
    Offer = std::move(offer);
    if (!_components) {
        _components = GetNode()->GetComponentsInChildren<OfferPopupComponent>(engine::Search::IncludeInactive);
        for (const Ref<OfferPopupComponent>& component : *_components) component->BindPopup(this);
    }
    for (const Ref<OfferPopupComponent>& component : *_components) component->OnOfferSet();
    Refresh();
}

void PopupOffer::Close() {
    // Each offer has a popup of its own, made for it by name: close this one, not the first of its type.
    if (!IsHiding()) Hide();
}

}  // namespace game
