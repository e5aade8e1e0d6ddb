/*
 * Pays out a finished stage, presents the result, and can pay it a second time after an ad.
 * CollectStageClearRewards is static and needs no popup: it takes the amounts from StageRewards,
 * grants them and starts a save. The popup is opened by Show and then filled by the base class's
 * SetStageResult, which ends up in UpdateView. Stars and the perfect mark start hidden and wait
 * for animation events. The ad path runs from OnClickAdDoubleReward through a callback to
 * DoubleRewards, which reads the granted bundle back from _report.
 */
#include "game/battle_ui/popups/popup_stage_clear.h"

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/utils/kiv.h"
#include "game/analytics/ads/ad_network_manager.h"
#include "game/analytics/log_manager.h"
#include "game/battle/session/battle_mode_base.h"
#include "game/battle_ui/results/battle_report.h"
#include "game/battle_ui/results/stage_rewards.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/shell/universal_scene_handler.h"

namespace game {
namespace {

constexpr int kFullHealthPercent = 100;
constexpr std::string_view kAdPlacement = "stage_clear_double";

std::string DetailOf(int stageId) {
    return base::Format("stage_{0}", stageId);
}

}  // namespace

QS_COMPONENT(PopupStageClear);

RewardBundle PopupStageClear::CollectStageClearRewards(eStageType type, int stageId, int hpRemaining) {
    RewardBundle granted;
    const TStageReward* stage = SpecExtension::GetByStage(Facade::Spec()->TStageReward(), stageId, type);
    if (!stage) {
        framework::kiv::LogErrorFormat("[PopupStageClear] StageReward not found for stage_id: {0}", stageId);
        return granted;
    }

    const auto mode = RunningBattleMode();
    // With no battle mode running, a loss is treated as one that pays for waves. The flag has no
    // effect on a win.
    const bool paysForWaves = !mode || mode->UsesWaveFailReward();
    const RewardBundle due = hpRemaining >= 1
                                 ? StageRewards::ForWin(*stage)
                                 : StageRewards::ForLoss(*stage, Facade::InGameData()->Level, paysForWaves);
    // `due` is just the calculation. What the grants come to is gathered in `granted` through the
    // last argument, and that is what the caller gets.
    for (const RewardData& reward : due.rewards) {
        ItemSystem::Add(reward.Type(), reward.Amount(), "stage_clear", DetailOf(stageId), &granted);
    }
    PDManager::SaveImmediately().Forget();
    return granted;
}

void PopupStageClear::Bind(engine::Binder& binder) {
    BattleResultPopup::Bind(binder);
    binder.Link("txtHpRemaining", txtHpRemaining);
    binder.Link("goStars", _goStars);
    binder.Link("goPerfect", _goPerfect);
    binder.Link("btnAdDoubleReward", _btnAdDoubleReward);
    binder.Link("txtAdRewardRemain", _txtAdRewardRemain);
    binder.Link("goDoubleRewardDisable", _goDoubleRewardDisable);
    binder.Handler("OnClickBack", &PopupStageClear::OnClickBack);
    binder.Handler("OnClickAdDoubleReward", &PopupStageClear::OnClickAdDoubleReward);
    binder.Handler("OnAnimEventStar", &PopupStageClear::OnAnimEventStar);
    binder.Handler("OnAnimEventPerfect", &PopupStageClear::OnAnimEventPerfect);
}

void PopupStageClear::Show() {
    BattleResultPopup::Show();
    // SetStageResult follows the opening and refreshes the ad button, so both flags must be
    // cleared by then. Otherwise a popup opened again would still count as doubled.
    _isAdDoubleRewarded = _isAdRequesting = false;
}

void PopupStageClear::OnClickBack() {
    Hide();
    UniversalSceneHandler::GoToLobbyFromInGame();
}

void PopupStageClear::UpdateView() {
    TextLocalize(txtHpRemaining, "UI_REMAINHP", _hpRemainingPercent);
    UpdateStars();
    UpdateAdDoubleRewardButton();
}

void PopupStageClear::UpdateStars() {
    // Everything goes dark first, because the clip's events switch on what was earned. The health
    // text is for a win below 100 percent, where the perfect mark does not apply.
    SetAllActive(_goStars, false);
    _goPerfect->SetActive(false);
    txtHpRemaining->SetActive(_isClear && !IsPerfect());
}

// Compares the health with the premise of this star in the row for the stage type. With premises
// of 1, 50 and 100 and 60 percent left, stars 0 and 1 are earned and star 2 is not. A loss, a
// missing row or an index past the premises earns nothing.
bool PopupStageClear::IsStarEarned(int starIndex) const {
    const auto* stars = SpecExtension::GetByType(Facade::Spec()->TStageProgressReward(), _stageType);
    return _isClear && stars && starIndex < std::ssize(stars->reward_star_premise) &&
           _hpRemainingPercent >= stars->reward_star_premise[starIndex];
}

bool PopupStageClear::IsPerfect() const {
    return _isClear && _hpRemainingPercent >= kFullHealthPercent;
}

void PopupStageClear::OnAnimEventStar(int starIndex) {
    _goStars.at(starIndex)->SetActive(IsStarEarned(starIndex));
}

void PopupStageClear::OnAnimEventPerfect() {
    _goPerfect->SetActive(IsPerfect());
}

// Two limits apply: once per opening of the popup, and the player's own allowance for such ads.
bool PopupStageClear::CanDouble() const {
    return !_isAdDoubleRewarded && PDManager::Data().Info->CanGameRewardDoubleAD();
}

void PopupStageClear::UpdateAdDoubleRewardButton() {
    const int max = PlayerInfo::ClearRewardAdMax();
    // With a maximum of 5 and 2 already used, the text reads 3/5.
    const int left = max - PDManager::Data().Info->GameRewardDoubleADCount;
    TextLocalize(_txtAdRewardRemain, "InGameRemainAd", base::Format("{0}/{1}", left, max));
    _btnAdDoubleReward->SetInteractable(CanDouble());
    _goDoubleRewardDisable->SetActive(!CanDouble());
}

void PopupStageClear::OnClickAdDoubleReward() {
    // The request flag keeps a second tap from starting another ad while the first is pending. The
    // callback clears it whether or not the ad was rewarded, so an ad that was broken off can be
    // tried again.
    if (_isAdRequesting || !CanDouble()) return;
    _isAdRequesting = true;
    AdNetworkManager::Inst()->ShowRewardedAd(kAdPlacement, [self = Ref(this)](bool isRewarded) {
        if (!self) return;
        self->_isAdRequesting = false;
        if (isRewarded) self->DoubleRewards();
    });
}

void PopupStageClear::DoubleRewards() {
    // Works on a copy, since the report keeps showing its own bundle until ShowRewards replaces
    // it.
    RewardBundle doubled = _report->Rewards();
    int64_t total = 0;
    for (RewardData& reward : doubled.rewards) {
        ItemSystem::Add(reward.Type(), reward.Amount(), "stage_clear_ad_double", DetailOf(_stageId));
        total += reward.Amount();
        // The grant above adds the original amount once more, while the copy is raised to the sum
        // for display. For 100 gold already paid, another 100 is granted and the list shows 200.
        // The order matters: raising the amount first would grant 200.
        reward.AddAmount(reward.Amount());
    }
    const std::string name = doubled.Empty() ? "Bundle" : base::EnumName(doubled.rewards.back().Type());
    LogManager::Inst()->AD_REWARD_EVENT("RewardedAd", kAdPlacement, name, std::to_string(total));
    PDManager::Data().Info->AddGameRewardDoubleADCount();
    PDManager::SaveImmediately().Forget();

    _isAdDoubleRewarded = true;
    // Must follow both the raised count and the flag, because the button and the remaining text
    // are worked out from them.
    UpdateAdDoubleRewardButton();
    _report->ShowRewards(std::move(doubled), /*isDoubled=*/true);
}

}  // namespace game
