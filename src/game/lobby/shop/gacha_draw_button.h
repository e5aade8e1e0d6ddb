// One of a gacha's two paid draws, and its button, which the shop's slot and the result popup both have.
#pragma once

#include <functional>

#include "base/enum.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

namespace engine {
class Text;
}

namespace game {

class RewardBundle;
struct TGacha;
class UICurrencyView;

QS_ENUM(eGachaDraw, A, B);

/// Shows the number of draws and their price: in keys, or in gems when the keys do not suffice. A tap pays and draws.
class GachaDrawButton final : public engine::Component {
public:
    using OnDrawn = std::function<void(const RewardBundle&)>;

    void Bind(engine::Binder& binder) override;
    void SetData(const TGacha* spec, OnDrawn onDrawn);
    void UpdateView();

private:
    int Count() const;
    bool CanPay() const;
    void OnClickGacha();
    void Execute();

    eGachaDraw _draw = eGachaDraw::A;
    Ref<engine::Text> _txtCount;
    Ref<UICurrencyView> _price;
    Ref<Node> _goOn;
    Ref<Node> _goOff;
    const TGacha* _spec = nullptr;
    OnDrawn _onDrawn;
};

}  // namespace game
