/*
 * Carries a card choice from the draw to the last card's departure. The battle is held through a
 * time scale of its own, so dealing waits in real time. The block panel is up while cards are
 * dealt and again once they leave, and Reroll reads it to tell whether a pick has already been
 * made. Closing is counted: CloseAfterFlights listens to each chosen card, and the last one to
 * report hides the popup. The button at the end offers ad removal while a reroll is still to be
 * had.
 */
#include "game/battle_ui/cards/card_offers.h"

#include "base/format.h"
#include "engine/scene/binder.h"
#include "framework/module/time_system.h"
#include "game/analytics/ads/ad_network_manager.h"
#include "game/analytics/log_manager.h"
#include "game/battle/in_game_manager.h"
#include "game/battle/session/ability_card_draw_helper.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle_ui/battle_views.h"
#include "game/battle_ui/cards/slot_ability_card.h"
#include "game/battle_ui/hud/select_tower_view.h"
#include "game/gamedata/spec_call.h"
#include "game/save/pd_manager.h"
#include "game/screens/offers/popup_premium_offer.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

constexpr int kFramesBeforeDeal = 3;

}  // namespace

QS_COMPONENT(BtnNoAdPremiumOffer);

void CardChoicePopup::Bind(engine::Binder& binder) {
    closeByEscapeType = ePopupEscapeType::BLOCK_ESCAPE;
    PopupBase::Bind(binder);
    binder.Link("blockPanel", _blockPanel);
    binder.Handler("OnClickShowCardListBtn", &CardChoicePopup::ShowCardList);
}

CardList CardChoicePopup::Draw(int count, bool includeRankZero) {
    // Without a running battle there is nothing to draw from, so callers must cope with an empty
    // list.
    const auto mode = RunningBattleMode();
    if (!mode) return {};
    return AbilityCardDrawHelper::DrawAbilities(
        AbilityCardDrawHelper::GetAbilityList(includeRankZero, mode->IgnoreAbilityProgressionLocks()), count);
}

void CardChoicePopup::HoldBattle(bool isHeld) {
    // A choice can open over the card list, which then still needs the hold and releases it itself.
    if (!isHeld && PopupManager::IsOpened(ePopupType::INGAME_CARD_LIST)) return;
    framework::TimeSystem::Inst()->SetTimeScale(framework::eTimeScale::ABILITY_CHOICE, isHeld ? 0 : 1);
}

std::string CardChoicePopup::SelectionCounter(int selected, int needed) {
    // One of two selected gives a red 1; two of two gives a white 2.
    return base::Format("(<color={0}>{1}</color>/{2})", selected < needed ? "red" : "white", selected, needed);
}

void CardChoicePopup::WatchAd(std::string_view placement, std::string_view reward, Action onRewarded,
                              Action onRefused) {
    // The ad can end after the popup has closed, so the callback holds a Ref and tests it first.
    // If the popup is gone, inactive or hiding, neither action runs. The two names are views kept
    // until then, so their text must last as long as the ad.
    AdNetworkManager::Inst()->ShowRewardedAd(placement, [=, self = Ref(this)](bool isRewarded) {
        if (!self || !self->IsActiveInHierarchy() || self->IsHiding()) return;
        if (isRewarded) {
            LogManager::Inst()->AD_REWARD_EVENT("RewardedAd", placement, reward, "1");
            onRewarded();
        } else if (onRefused) {
            onRefused();
        }
    });
}

void CardChoicePopup::Reroll(std::string_view placement, Action redraw) {
    if (!InGameManager::Inst()->CanReroll()) return;
    WatchAd(placement, "Reroll", [this, redraw] {
        // The ad may have outlasted a pick.
        if (_blockPanel->IsActiveSelf()) return;
        // The reroll is spent here, after the reward, so a refused ad costs nothing. The battle's
        // own reroll is marked as used when no extra one could be consumed.
        const auto battle = InGameManager::Inst();
        if (!battle->TryConsumeExtraReroll()) battle->isUsedAbilityReroll = true;
        redraw();
    });
}

void CardChoicePopup::ShowCardList() {
    PopupManager::Show(ePopupType::INGAME_CARD_LIST);
}

// The slots are taken by value because the routine outlives the call. All of them go to their
// start pose before the first wait, so none shows its final look early. With three filled slots
// and an interval of 0.1, the panel lifts about 0.3 seconds after the first card starts.
engine::Routine CardChoicePopup::PlayOpeningDirection(Slots slots, float interval) {
    _blockPanel->SetActive(true);
    std::erase_if(slots, [](const auto& slot) { return !slot->IsActiveSelf(); });
    for (const auto& slot : slots) slot->ResetToInStart();
    co_await engine::DelayFrames(kFramesBeforeDeal);
    for (const auto& slot : slots) {
        slot->PlayInAnimation();
        co_await engine::DelayReal(interval);
    }
    _blockPanel->SetActive(false);
}

void CardChoicePopup::CloseAfterFlights(const Slots& cards) {
    _blockPanel->SetActive(true);
    // The count must be set before any card can report, and an empty list has to hide at once
    // because no report would ever come.
    _cardsStillLeaving = static_cast<int>(cards.size());
    if (cards.empty()) return Hide();

    const auto bar = HudTowerBar();
    std::set<Ref<Node>> taken;
    for (const auto& card : cards) {
        card->onStarAnimComplete.AddListener(this, &CardChoicePopup::OnStarAnimComplete);
        // Without a bar the card still has its listener, so the popup can close.
        if (!bar) continue;
        Ref<Node> target = bar->GetSlotTransform(card->TowerType());
        if (!target) target = bar->GetNextInactiveSlotTransform(taken);
        // Remembering each target keeps two new towers from flying to the same empty slot: the
        // second search is told what the first one took.
        taken.insert(target);
        card->SetExplicitFlyTarget(target);
    }
}

void CardChoicePopup::OnStarAnimComplete() {
    if (--_cardsStillLeaving == 0) Hide();
}

void BtnNoAdPremiumOffer::Bind(engine::Binder& binder) {
    binder.Handler("OnClick", &BtnNoAdPremiumOffer::OnClick);
}

void BtnNoAdPremiumOffer::Refresh(bool isForce) {
    SetActive(!isForce && !SpecCall::IsIapInspection() && !PDManager::IsAdRemove() &&
              InGameManager::Inst()->CanReroll());
}

void BtnNoAdPremiumOffer::OnClick() {
    if (const auto offer = PopupManager::Show<PopupPremiumOffer>(ePopupType::PREMIUM_OFFER)) offer->SetData();
}

}  // namespace game
