// The popup of a limited-time offer. It holds the offer; what it shows and sells is up to the parts that its template
// carries, each of which reads the offer when it is set and again at every refresh.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/async/event.h"
#include "game/shell/popups/popup_base.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ItemOffer;
class ItemShopSlot;
class PopupOffer;
class RewardBundle;
struct TOffer;
struct TOfferProduct;

class OfferPopupComponent : public engine::Component {
public:
    virtual void BindPopup(Ref<PopupOffer> popup);
    virtual void OnOfferSet() {}
    virtual void OnRefresh() {}
    void OnDestroy() override;

    Ref<PopupOffer> Popup() const { return _popup; }
    std::shared_ptr<ItemOffer> Offer() const;
    const TOffer* Spec() const;

private:
    Ref<PopupOffer> _popup;
};

class PopupOffer final : public PopupBase {
public:
    void Bind(engine::Binder& binder) override;
    void OnDestroy() override;
    void HideComplete() override;

    void SetData(std::shared_ptr<ItemOffer> offer);
    void Refresh() { OnRefresh.Dispatch(); }
    void Close();

    engine::Event<> OnRefresh;
    std::shared_ptr<ItemOffer> Offer;

private:
    std::optional<std::vector<Ref<OfferPopupComponent>>> _components;
};

/// The offer's name and its pitch, by its id.
class OfferTitleComponent final : public OfferPopupComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnOfferSet() override;

private:
    Ref<engine::Text> _txtTitle;
    Ref<engine::Text> _txtDesc;
};

/// The product that can be bought now, on the shop card that the product's row names. Once nothing is left to buy,
/// the popup closes.
class OfferProductComponent final : public OfferPopupComponent {
public:
    void Bind(engine::Binder& binder) override;
    void Awake() override;
    void OnRefresh() override;

private:
    void Prepare();
    void OnPurchased(const RewardBundle& bundle);

    Ref<ItemShopSlot> _shopSlot;
    Ref<Node> _goSoldOut;
    bool _isPrepared = false;
};

/// How long the offer runs on. At its end the popup closes.
class OfferTimerComponent final : public OfferPopupComponent {
public:
    void Bind(engine::Binder& binder) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnRefresh() override { Tick(); }

private:
    void Tick();

    Ref<engine::Text> _txtRemainTime;
    int64_t _lastRemainSec = -1;
};

}  // namespace game
