/*
 * Shows one gacha's state and leads its draws to the prize popup. Paid draws arrive from the
 * buttons' callback at ShowPrizes; the free one goes from OnClickFree through a rewarded ad to
 * DrawFree and then to ShowPrizes as well. Nothing about the pity count or the free draw is kept
 * here: UpdateView and UpdateRemainTime read both from the player's data each time.
 */
#include "game/lobby/shop/slot_gacha.h"

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/helpers/time_text.h"
#include "framework/module/time_system.h"
#include "game/analytics/ads/ad_network_manager.h"
#include "game/analytics/log_manager.h"
#include "game/economy/items/gacha_system.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/shop_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/lobby/shop/gacha_draw_button.h"
#include "game/lobby/shop/popup_shop_gacha_box.h"
#include "game/save/pd_manager.h"
#include "game/save/player_gacha.h"
#include "game/screens/items/popup_item_percent_info.h"
#include "game/shell/popups/popup_manager.h"

namespace game {

using framework::TimeSystem;

QS_COMPONENT(SlotGacha);

void SlotGacha::Bind(engine::Binder& binder) {
    binder.Link("txtPity", _txtPity);
    binder.Link("drawButtons", _drawButtons);
    binder.Link("btnFree", _btnFree);
    binder.Link("goFreeOn", _goFreeOn);
    binder.Link("goFreeOff", _goFreeOff);
    binder.OptionalLink("txtFreeTime", _txtRemainTime);
    binder.Handler("OnClickFree", &SlotGacha::OnClickFree);
    binder.Handler("OnClickInfo", &SlotGacha::OnClickInfo);
}

void SlotGacha::OnEnable() {
    // The slot can be enabled before SetData has given it a gacha; UpdateView then returns without
    // doing anything, and SetData calls it again.
    UpdateView();
    TimeSystem::Inst()->OnSecond.AddListener(this, &SlotGacha::UpdateRemainTime);
}

void SlotGacha::OnDisable() {
    // The clock may already be gone when the slot is disabled, for instance at shutdown.
    if (const auto clock = TimeSystem::Inst()) clock->OnSecond.RemoveListeners(this);
}

void SlotGacha::SetData(int gachaId) {
    _spec = Facade::Spec()->TGacha().Get(gachaId);
    for (const auto& button : _drawButtons) {
        button->SetData(_spec, [this](const RewardBundle& prizes) { ShowPrizes(prizes); });
    }
    // Keys and gems are sold on the same page, and change which price applies.
    ItemSystem::AddListener(_spec->currencyA, this, &SlotGacha::UpdateView);
    ItemSystem::AddListener(_spec->currencyB, this, &SlotGacha::UpdateView);
    UpdateView();
}

void SlotGacha::UpdateView() {
    if (!_spec) return;
    const int remaining = PDManager::Data().Gacha->GetRemainCount(_spec->id, _spec->specialRewardCount);
    // The text key is made from the id, so gacha 2 needs an entry named UI_GACHA_2_Info that takes
    // the remaining count.
    TextLocalize(_txtPity, base::Format("UI_GACHA_{0}_Info", _spec->id), remaining);
    for (const auto& button : _drawButtons) button->UpdateView();
    UpdateRemainTime();
}

bool SlotGacha::CanDrawFree() const {
    return PDManager::Data().Gacha->CanFreeGacha(_spec->id);
}

// Runs every second while the slot is enabled, so the free button switches over by itself once the
// player's data allows the draw again, without the page being reopened.
void SlotGacha::UpdateRemainTime() {
    if (!_spec) return;
    const bool isFree = CanDrawFree();
    _btnFree->SetInteractable(isFree);
    _goFreeOn->SetActive(isFree);
    _goFreeOff->SetActive(!isFree);

    if (!_txtRemainTime) return;
    _txtRemainTime->SetActive(!isFree);
    _txtRemainTime->SetText(
        framework::CommonExtension::ToLeftTimeStringHHMMSS(TimeSystem::Inst()->RemainTimeToNextDay()));
}

void SlotGacha::OnClickFree() {
    if (!CanDrawFree()) return;
    const std::string placement = base::Format("gacha_free_{0}", _spec->id);
    AdNetworkManager::Inst()->ShowRewardedAd(placement, [self = Ref(this), placement](bool isRewarded) {
        // An ad takes a while: the slot may be destroyed meanwhile, or the free draw used up. Both
        // are tested again before anything is granted.
        if (isRewarded && self && self->CanDrawFree()) self->DrawFree(placement);
    });
}

void SlotGacha::DrawFree(const std::string& placement) {
    const RewardBundle prizes = GachaSystem::ExecuteGachaFree(_spec->id);
    // Saving starts before the popup opens, as the prizes are already granted by then. Its end is
    // not awaited.
    PDManager::SaveImmediately().Forget();

    int64_t total = 0;
    // The log gets one figure across all kinds of prizes: 3 of one item and 50 of another are
    // reported as 53.
    for (const RewardData& prize : prizes.rewards) total += prize.Amount();
    LogManager::Inst()->AD_REWARD_EVENT("RewardedAd", placement, "GachaFree", std::to_string(total));
    ShowPrizes(prizes);
}

void SlotGacha::OnClickInfo() {
    if (const auto popup = PopupManager::Show<PopupItemPercentInfo>(ePopupType::ITEM_PERCENT_INFO)) {
        popup->SetData(SpecExtension::Get(_spec->gachaItem)->arg_a);
    }
}

void SlotGacha::ShowPrizes(const RewardBundle& prizes) {
    // The popup can outlive this slot, so its callback holds a reference that it tests instead of
    // a bare pointer.
    PopupManager::Show<PopupShopGachaBox>()->SetData(_spec->id, prizes, [self = Ref(this)] {
        if (self) self->UpdateView();
    });
    // The callback above comes only with a further draw or the closing. This call brings the pity
    // count and the free button up to date for the draw just made.
    UpdateView();
}

}  // namespace game
