/*
 * Shows one draw of a gacha with its count and price, and carries it out on a tap. SetData has to
 * come before anything else, since the other methods read the row without a null check. A tap
 * leads to a toast, a gem confirmation or straight to Execute, which draws, saves and hands the
 * prizes to the callback.
 */
#include "game/lobby/shop/gacha_draw_button.h"

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game/analytics/log_manager.h"
#include "game/economy/items/gacha_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/save/pd_manager.h"
#include "game/shell/popups/popup_gem_confirm.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/widgets/ui_currency_view.h"

namespace game {

QS_COMPONENT(GachaDrawButton);

void GachaDrawButton::Bind(engine::Binder& binder) {
    binder.Field("draw", _draw);
    binder.Link("txtCount", _txtCount);
    binder.Link("price", _price);
    binder.Link("goOn", _goOn);
    binder.Link("goOff", _goOff);
    binder.Handler("OnClickGacha", &GachaDrawButton::OnClickGacha);
}

// Only the pointer is kept, so the row must outlive its use here.
void GachaDrawButton::SetData(const TGacha* spec, OnDrawn onDrawn) {
    _spec = spec;
    _onDrawn = std::move(onDrawn);
    UpdateView();
}

void GachaDrawButton::UpdateView() {
    TextLocalize(_txtCount, "UI_GACHA_COUNT", Count());
    _price->SetUseFullNumber(true);
    _price->ForceChangeValue(_spec->GetActiveCurrency(Count()), _spec->GetActiveCurrencyCost(Count()));
    _goOn->SetActive(CanPay());
    _goOff->SetActive(!CanPay());
}

int GachaDrawButton::Count() const {
    return _draw == eGachaDraw::A ? _spec->gachaACount : _spec->gachaBCount;
}

bool GachaDrawButton::CanPay() const {
    return _draw == eGachaDraw::A ? GachaSystem::CanExecuteGachaA(_spec->id) : GachaSystem::CanExecuteGachaB(_spec->id);
}

void GachaDrawButton::OnClickGacha() {
    if (!CanPay()) {
        // The count is widened before the multiplication, so a large product does not overflow an
        // int.
        LogManager::Inst()->CURRENCY_SHORTFALL(_spec->currencyB, int64_t{Count()} * _spec->currencyBRequire,
                                               base::Format("gacha_{0}", _spec->id));
        ToastManager::ShowKey("PopupToast_Not_Enough_Currency");
    } else if (_spec->GetActiveCurrency(Count()) == eItem::GEM) {
        // The confirmation may be answered when this button no longer exists, so the reference is
        // checked before drawing.
        PopupGemConfirm::ShowConfirmOnly(_spec->GetActiveCurrencyCost(Count()), [self = Ref(this)] {
            if (self) self->Execute();
        });
    } else {
        Execute();
    }
}

void GachaDrawButton::Execute() {
    const RewardBundle prizes =
        _draw == eGachaDraw::A ? GachaSystem::ExecuteGachaA(_spec->id) : GachaSystem::ExecuteGachaB(_spec->id);
    // Started before the prizes are handed over, and not waited for.
    PDManager::SaveImmediately().Forget();
    // A copy, since whoever shows the prizes may bind this button anew.
    const OnDrawn onDrawn = _onDrawn;
    // The callback must be set, since calling an empty std::function throws.
    onDrawn(prizes);
}

}  // namespace game
