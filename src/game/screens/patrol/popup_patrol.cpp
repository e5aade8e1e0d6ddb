/*
 * Shows what the patrol has gathered so far and lets the player claim it or run a quick patrol for
 * energy or an ad. InitView writes the stages and hourly rates, which change seldom, while
 * UpdateView runs every second and after each action for rewards, time and buttons. Both views and
 * claims draw on PatrolManager; the popup itself keeps only the chosen multiplier and the reward
 * bundle that the grid reads from.
 */
#include "game/screens/patrol/popup_patrol.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "framework/helpers/time_text.h"
#include "framework/module/time_system.h"
#include "game/analytics/ads/ad_network_manager.h"
#include "game/analytics/log_manager.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/widgets/ui_conditional_button.h"
#include "game/social/patrol_manager.h"

namespace game {
namespace {

using framework::TimeSystem;

constexpr std::string_view kAdPlacement = "quick_patrol_ad";
constexpr std::string_view kCellTemplate = "CellItemViewCommon";
constexpr Color kCostColor = Color::FromRgb(0xFFFFFF);
constexpr Color kLowEnergyColor(1, 0, 0, 1);

struct PatrolRates {
    int64_t gold = 0;
    int64_t towerScroll = 0;
};

// A stage without a reward row, such as one before the first clear, yields zero rates, so the
// caller can add the result without a test.
PatrolRates RatesOf(eStageType type, int stage) {
    const TStageReward* row = SpecExtension::GetByStage(Facade::Spec()->TStageReward(), stage, type);
    return row ? PatrolRates{row->patrol_gold, row->patrol_tower_scroll} : PatrolRates{};
}

void GeneratePatrolClaim() {
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::PATROL_CLAIM);
}

}  // namespace

QS_COMPONENT(PopupPatrol);

void PopupPatrol::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("loopGridView", loopGridView);
    binder.Link("txtStage", txtStage);
    binder.Link("txtEliteStage", txtEliteStage);
    binder.Link("txtGoldPerHour", txtGoldPerHour);
    binder.Link("txtRandomTowerPerHour", txtRandomTowerPerHour);
    binder.Link("txtTime", txtTime);
    binder.Link("txtRemainPatrol", _txtRemainPatrol);
    binder.Link("txtEnergyCount", _txtEnergyCount);
    binder.OptionalLink("txtMultiplier", _txtMultiplier);
    binder.Link("btnClaim", btnClaim);
    binder.Link("goFastPartolOn", goFastPartolOn);
    binder.Link("goFastPartolOff", goFastPartolOff);
    binder.Link("goAdIcon", _goAdIcon);
    binder.OptionalLink("goEnergy", _goEnergy);
    binder.OptionalLink("goMultiplierGroup", _goMultiplierGroup);
    binder.Handler("OnClickClaim", &PopupPatrol::OnClickClaim);
    binder.Handler("OnClickFastPatrol", &PopupPatrol::OnClickFastPatrol);
    binder.Handler("OnClickMultiplier", &PopupPatrol::OnClickMultiplier);
}

void PopupPatrol::Awake() {
    // The provider reads _rewardBundle by index, so the count starts at 0 until UpdateView has
    // filled the bundle.
    loopGridView->SetProvider([this](int index) { return OnGetItemByRowColumn(index); });
    loopGridView->SetItemCount(0);
}

void PopupPatrol::OnEnable() {
    // Removed before it is added, so that enabling twice does not update the view twice a second.
    TimeSystem::Inst()->OnSecond.RemoveListener(this, &PopupPatrol::UpdateView);
    TimeSystem::Inst()->OnSecond.AddListener(this, &PopupPatrol::UpdateView);
}

void PopupPatrol::OnDisable() {
    // The clock may already be gone at shutdown, hence the test that OnEnable does without.
    if (const auto clock = TimeSystem::Inst()) clock->OnSecond.RemoveListener(this, &PopupPatrol::UpdateView);
    PopupBase::OnDisable();
}

void PopupPatrol::Show() {
    PopupBase::Show();
    // Starts at the largest multiplier where that is allowed. UpdateView below drops it to 1 at
    // once if the energy does not cover it.
    _selectedMultiplier = PatrolManager::CanAutoSelectMaxMultiplier() ? Multipliers.back() : 1;
    InitView();
    UpdateView();
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::PATROL_ON);
}

void PopupPatrol::InitView() {
    const PlayerStage& stage = *PDManager::Data().Stage;
    txtStage->SetText(std::to_string(stage.NormalClearedStage));
    txtEliteStage->SetText(std::to_string(stage.EliteClearedStage));
    const PatrolRates normal = RatesOf(eStageType::NORMAL, stage.NormalClearedStage);
    const PatrolRates elite = RatesOf(eStageType::ELITE, stage.EliteClearedStage);
    const double mult = PatrolManager::PatrolRewardMult();
    // Truncated, as the patrol itself truncates.
    const auto perHour = [mult](int64_t a, int64_t b) {
        // The two stage types are added before the multiplier is applied, so only the sum is cut:
        // 101 and 50 at 1.5 give 226.5, shown as 226.
        return std::to_string(static_cast<int64_t>(mult * static_cast<double>(a + b)));
    };
    txtGoldPerHour->SetText(base::Format("{0}/h", perHour(normal.gold, elite.gold)));
    txtRandomTowerPerHour->SetText(base::Format("{0}/h", perHour(normal.towerScroll, elite.towerScroll)));
}

void PopupPatrol::UpdateView() {
    // The bundle is filled before the grid gets its new count, because the grid's provider looks
    // up the cells in it.
    PatrolManager::GetRewardBundle(_rewardBundle);
    loopGridView->SetItemCount(static_cast<int>(_rewardBundle.rewards.size()), false);
    loopGridView->RefreshShownItems();
    txtTime->SetText(
        framework::CommonExtension::ToLeftTimeStringHHMMSS(std::max<int64_t>(0, PatrolManager::GetPatrolTimeSec())));
    btnClaim->SetState(!_rewardBundle.Empty());
    // Comes before the quick patrol part, as it may reset the chosen multiplier to 1, which then
    // decides the cost shown.
    UpdateMultiplierButtons();
    UpdateFastPatrol(GetEffectiveMultiplier());
}

void PopupPatrol::UpdateFastPatrol(int multiplier) {
    const bool normal = PatrolManager::CanQuickPatrolNormal(multiplier);
    const bool ad = PatrolManager::CanQuickPatrolAD(multiplier);
    goFastPartolOn->SetActive(normal || ad);
    goFastPartolOff->SetActive(!normal && !ad);
    // The normal run takes precedence over the ad, so the ad icon appears only when the ad is the
    // one way left.
    _goAdIcon->SetActive(ad && !normal);
    if (_goEnergy)
        _goEnergy->SetActive(PatrolManager::HasQuickPatrolNormalCount() || PatrolManager::HasQuickPatrolADCount());

    const int cost = PatrolManager::GetFastPatrolEnergyCost(multiplier);
    _txtEnergyCount->SetText(std::to_string(cost));
    // White only while the energy is more than the cost: an exact amount still pays, but shows red.
    _txtEnergyCount->SetColor(PatrolManager::CurrentEnergy() > cost ? kCostColor : kLowEnergyColor);

    const PlayerInfo& info = *PDManager::Data().Info;
    if (!normal) {
        const int max = PatrolManager::QuickPatrolADCountMax();
        TextLocalize(_txtRemainPatrol, "UIPopup_QuickPatrol_Remain_Ad", max - info.QuickPatrolCountAD, max);
    } else if (PDManager::IsPatrolInfinity()) {
        TextLocalize(_txtRemainPatrol, "UIPopup_QuickPatrol_Remain_Unlimited");
    } else {
        const int max = PatrolManager::QuickPatrolNormalCountMax();
        TextLocalize(_txtRemainPatrol, "UIPopup_QuickPatrol_Remain_Normal", max - info.QuickPatrolCountNormal, max);
    }
}

// The multiplier a quick patrol would really use: the chosen one if it is unlocked and the energy
// covers it, otherwise 1. It leaves the choice itself unchanged.
int PopupPatrol::GetEffectiveMultiplier() const {
    if (_selectedMultiplier <= 1 || !PatrolManager::CanUseQuickPatrolMultiplier()) return 1;
    return PatrolManager::HasFastPatrolEnergy(_selectedMultiplier) ? _selectedMultiplier : 1;
}

void PopupPatrol::UpdateMultiplierButtons() {
    const bool canUse = PatrolManager::CanUseQuickPatrolMultiplier();
    if (_goMultiplierGroup) _goMultiplierGroup->SetActive(canUse);
    // An unaffordable choice is reset for good, not just for display: when the energy returns, the
    // player has to pick the multiplier again.
    if (!canUse || (_selectedMultiplier > 1 && !PatrolManager::HasFastPatrolEnergy(_selectedMultiplier))) {
        _selectedMultiplier = 1;
    }
    if (_txtMultiplier) _txtMultiplier->SetText(base::Format("X{0}", _selectedMultiplier));
}

// Steps to the next multiplier in the list. After the last one, or from a value that is not in the
// list, it starts again at the first. UpdateView may still turn the new choice back to 1 for lack
// of energy.
void PopupPatrol::OnClickMultiplier() {
    if (!PatrolManager::CanUseQuickPatrolMultiplier()) return;
    const auto current = std::ranges::find(Multipliers, _selectedMultiplier);
    _selectedMultiplier =
        current == Multipliers.end() || current + 1 == Multipliers.end() ? Multipliers.front() : *(current + 1);
    UpdateView();
}

void PopupPatrol::OnClickClaim() {
    // The rates and the view are read again only when something was really claimed.
    if (PatrolManager::TryClaimReward()) {
        InitView();
        UpdateView();
    }
    GeneratePatrolClaim();
}

void PopupPatrol::OnClickFastPatrol() {
    if (!PatrolManager::HasQuickPatrolNormalCount() && !PatrolManager::HasQuickPatrolADCount()) return;
    const int multiplier = GetEffectiveMultiplier();
    // The effective multiplier has already fallen back to 1 if the chosen one was too dear, so the
    // refill popup appears only when even a single run cannot be paid.
    if (!PatrolManager::HasFastPatrolEnergy(multiplier)) {
        PopupManager::Show(ePopupType::ENERGY_REFILL);
        return;
    }
    // Normal runs are used up before ads. This branch returns even when the claim fails, so a tap
    // never goes on from a normal run to an ad.
    if (PatrolManager::HasQuickPatrolNormalCount()) {
        if (PatrolManager::TryClaimQuickPatrolNormal(multiplier)) {
            InitView();
            UpdateView();
        }
        GeneratePatrolClaim();
        return;
    }
    // The multiplier is the one of the tap. The popup may be gone by the time the ad ends; the patrol is paid anyway.
    AdNetworkManager::Inst()->ShowRewardedAd(kAdPlacement, [self = Ref(this), multiplier](bool isRewarded) {
        if (!isRewarded) return;
        const bool isPaid = TryClaimAdPatrol(multiplier);
        // The popup is tested only after the payment; from here on its members are needed.
        if (!self) return;
        if (isPaid) {
            self->InitView();
            self->UpdateView();
        }
        GeneratePatrolClaim();
    });
}

// Uses no state of the popup, since the ad callback calls it before it knows whether the popup
// still exists. Only a paid patrol is logged.
bool PopupPatrol::TryClaimAdPatrol(int multiplier) {
    if (!PatrolManager::TryClaimQuickPatrolAD(multiplier)) return false;
    LogManager::Inst()->AD_REWARD_EVENT("RewardedAd", kAdPlacement, "QuickPatrol", std::to_string(multiplier));
    return true;
}

// The grid's provider: an index outside the current bundle gets an empty Ref instead of a cell.
Ref<Node> PopupPatrol::OnGetItemByRowColumn(int index) {
    if (index < 0 || index >= static_cast<int>(_rewardBundle.rewards.size())) return {};
    const auto cell = loopGridView->NewItem<CellItemViewCommon>(kCellTemplate);
    cell->SetData(_rewardBundle.rewards[index]);
    return cell->GetNode();
}

}  // namespace game
