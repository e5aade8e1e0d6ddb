/*
 * Lists the cleared stages of one type with their remaining HP and three star rewards, and pays
 * those rewards out. Selecting a tab rebuilds the row list, refreshes the grid and later scrolls
 * to the current stage; the grid fills its slots through SetData. A slot reads its progress record
 * from the save whenever it draws or is tapped, so the save is the shared state and the slot keeps
 * just table pointers and the stage id. Paying marks the star in the save first, then adds the
 * items, shows them and saves.
 */
#include "game/screens/progress/popup_stage_progress.h"

#include <algorithm>

#include "base/format.h"
#include "engine/animation/particle_system.h"
#include "engine/async/wait.h"
#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "framework/helpers/ui_extension.h"
#include "game/battle_ui/popups/popup_in_game_enemy_info.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/battle_enums.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/lobby/lobby_ui.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/lobby/tutorial/tutorial_target.h"
#include "game/lobby/ui_lobby_bottom.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_stage.h"
#include "game/shell/popups/popup_manager.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/ui_tooltip_manager.h"
#include "game/shell/widgets/uc_tab.h"
#include "game/shell/widgets/ui_custom_slider.h"

namespace game {
namespace {

constexpr std::string_view kSlotTemplate = "SlotStageProgress";
// HP is a percentage: this is the slider's maximum, the mark for a perfect clear and the bar a
// stage must reach to count as complete.
constexpr int kPerfectHp = 100;

// Star premises and rewards are looked up by stage type, not by stage, so stages of one type share
// them.
const TStageProgressReward* ProgressRewardOf(eStageType type) {
    return SpecExtension::GetByType(Facade::Spec()->TStageProgressReward(), type);
}

/// A star's reward columns.
RewardBundle StarRewards(const TStageProgressReward& spec, int index) {
    switch (index) {
        case 0: return RewardBundleUtil::CreateRewardBundle(spec.reward_star1_type, spec.reward_star1_value);
        case 1: return RewardBundleUtil::CreateRewardBundle(spec.reward_star2_type, spec.reward_star2_value);
        case 2: return RewardBundleUtil::CreateRewardBundle(spec.reward_star3_type, spec.reward_star3_value);
        default: return RewardBundle(true);
    }
}

// A star is lit by the clear and its HP premise alone, so it stays lit after its reward is taken.
// CanClaimReward adds the test that it was not.
bool IsStarLit(const StageProgressData& data, const TStageProgressReward* spec, int index) {
    if (!spec || index >= static_cast<int>(spec->reward_star_premise.size())) return false;
    return data.IsCleared && data.HpRemaining >= spec->reward_star_premise[index];
}

// A star beyond the end of the saved flags counts as not rewarded here, whereas CanClaimReward
// refuses it.
bool IsRewarded(const StageProgressData& data, int index) {
    return index < static_cast<int>(data.IsRewarded.size()) && data.IsRewarded[index];
}

// Falls back to 0 when the table has no row for the content. The number is used just for the
// message; whether the content is open is decided by the save.
int UnlockLevelOf(eContent content) {
    for (const TContent& row : Facade::Spec()->TContent().All()) {
        if (row.contentType == content) return row.unlockLevel;
    }
    return 0;
}

}  // namespace

QS_COMPONENT(SlotStageProgress);
QS_COMPONENT(PopupStageProgress);

void SlotStageProgress::Bind(engine::Binder& binder) {
    binder.Link("txtTitle", txtTitle);
    binder.Link("slierReward", slierReward);
    // The binder keeps the names, so they are literals.
    static constexpr std::array<std::array<std::string_view, 5>, kStarCount> kNames{{
        {"btnReward1", "goReward1On", "goReward1Off", "particleReward1", "goReddot1"},
        {"btnReward2", "goReward2On", "goReward2Off", "particleReward2", "goReddot2"},
        {"btnReward3", "goReward3On", "goReward3Off", "particleReward3", "goReddot3"},
    }};
    // The column order in the table above must match these five links.
    for (int k = 0; k < kStarCount; ++k) {
        Star& star = _stars[k];
        binder.Link(kNames[k][0], star.button);
        binder.Link(kNames[k][1], star.on);
        binder.Link(kNames[k][2], star.off);
        binder.Link(kNames[k][3], star.particle);
        binder.Link(kNames[k][4], star.reddot);
    }
    binder.Link("goStars", _goStars);
    binder.Link("goPerfect", _goPerfect);
    binder.Link("txtHP", _txtHP);
    binder.Link("goSelect", _goSelect);
    binder.Link("target", _target);
    binder.Handler("OnClickStar", &SlotStageProgress::OnClickStar);
    binder.Handler("OnClickStageInfo", &SlotStageProgress::OnClickStageInfo);
    binder.Handler("OnClickGo", &SlotStageProgress::OnClickGo);
}

// The row pointer is kept and read again on later taps, so it must outlive the slot's use of it;
// null is not accepted. The type's reward row may be missing, and the methods that use it check
// for that.
void SlotStageProgress::SetData(const TStageReward* stageReward, int selectedStageId) {
    _stageReward = stageReward;
    _stageId = stageReward->stage_id;
    _progressReward = ProgressRewardOf(stageReward->type);
    UpdateView();
    // Set both ways on each call, so a slot given another row drops the mark of the former one.
    _goSelect->SetActive(selectedStageId == _stageId);
    _target->SetEnabled(stageReward->id == 1);
}

// A stage without a record gets one created, so drawing a slot can add an entry to the save data.
std::shared_ptr<StageProgressData> SlotStageProgress::Progress() const {
    return PDManager::Data().StageProgress->GetOrCreateProgress(
        PlayerStageProgress::KeyOf(_stageReward->type, _stageId));
}

// Needs a cleared stage, a saved flag that exists and is still false, and enough HP. If the
// premises were 1, 50 and 100, a clear with 60 HP would make indices 0 and 1 claimable and refuse
// 2. The premise is inclusive, so exactly 50 is enough for index 1.
bool SlotStageProgress::CanClaimReward(const StageProgressData& data, const TStageProgressReward* progressReward,
                                       int index) {
    if (!progressReward || !data.IsCleared || index < 0) return false;
    if (index >= static_cast<int>(data.IsRewarded.size()) || data.IsRewarded[index]) return false;
    const auto& premise = progressReward->reward_star_premise;
    return index < static_cast<int>(premise.size()) && data.HpRemaining >= premise[index];
}

void SlotStageProgress::UpdateView() {
    TextLocalize(txtTitle, base::Format("Lobby_{0}_Stage", base::EnumName(_stageReward->type)), _stageId);
    const auto data = Progress();
    slierReward->SetValue(data->HpRemaining, kPerfectHp);
    for (int k = 0; k < kStarCount; ++k) {
        const Star& star = _stars[k];
        const bool isRewarded = IsRewarded(*data, k);
        star.button->SetActive(true);
        // The on and off pictures show whether the reward has been taken, not whether it can be.
        // The red dot marks the ones that can be claimed now.
        star.on->SetActive(!isRewarded);
        star.off->SetActive(isRewarded);
        star.reddot->SetActive(!isRewarded && CanClaimReward(*data, _progressReward, k));
    }
    for (size_t i = 0; i < _goStars.size(); ++i) {
        _goStars[i]->SetActive(IsStarLit(*data, _progressReward, static_cast<int>(i)));
    }
    // A perfect clear swaps the percentage text for the badge, so exactly one of the two is
    // visible.
    const bool isPerfect = data->HpRemaining >= kPerfectHp;
    _goPerfect->SetActive(isPerfect);
    _txtHP->SetActive(!isPerfect);
    if (!isPerfect) _txtHP->SetText(base::Format("{0}% HP", data->HpRemaining));
}

// A claimable star goes to the overload that pays out every claimable star of the stage, not just
// the one tapped. Any other star goes to the overload that previews its reward.
void SlotStageProgress::OnClickStar(int index) {
    const auto data = Progress();
    if (CanClaimReward(*data, _progressReward, index)) return OnClickReward();
    OnClickReward(index);
}

// The chest event is raised after the attempt, whether or not anything was paid.
void SlotStageProgress::OnClickReward() {
    TryReward();
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::STAGE_CHEST_REWARD);
}

// Goes through the stars, paying each one that qualifies and gathering all items in one bundle, so
// the player sees a single reward window. With two stars open, both are paid by one tap.
void SlotStageProgress::TryReward() {
    const auto data = Progress();
    if (!data || !_progressReward) return;
    RewardBundle bundle(true);
    bool isPaid = false;
    for (int k = 0; k < kStarCount; ++k) {
        // Both tests: the table's premise and the save's own.
        if (!CanClaimReward(*data, _progressReward, k) || !data->TrySetReward(k)) continue;
        isPaid = true;
        // Names are counted from 1 while indices start at 0, so index 0 is recorded as
        // StageReward_Star1.
        const std::string detail = base::Format("StageReward_Star{0}", k + 1);
        for (const RewardData& reward : StarRewards(*_progressReward, k).rewards) {
            ItemSystem::Add(reward.Type(), reward.Amount(), "StageReward", detail, &bundle);
        }
        _stars[k].particle->GetNode()->SetActive(true);
        // Clearing first restarts the effect from nothing if an earlier run is still playing.
        _stars[k].particle->Clear();
        _stars[k].particle->Play();
    }
    // Nothing qualified, so there is no window, save or redraw, just the event for the tutorial.
    if (!isPaid) {
        TutorialManager::Inst()->GenerateEvent(eTutorialEvent::REWARD_OFF);
        return;
    }
    ItemSystem::ShowReward(bundle);
    // Saved at once and not awaited, so the taken flags and the items added above go out together.
    // The redraw then reads the flags from the record already changed in memory.
    PDManager::SaveImmediately().Forget();
    UpdateView();
}

void SlotStageProgress::OnClickReward(int index) {
    const auto data = Progress();
    if (!data || !_progressReward || index < 0 || index >= kStarCount) return;
    // A taken reward needs no preview, and a claimable one is paid by the other overload instead.
    if (IsRewarded(*data, index) || CanClaimReward(*data, _progressReward, index)) return;
    const RewardBundle bundle = StarRewards(*_progressReward, index);
    // A star without any reward in the table opens no empty tooltip.
    if (bundle.Empty()) return;
    UITooltipManager::Inst()->Show(framework::Utils::GetScreenPos(_stars[index].button), "UI_REWARD", &bundle);
}

void SlotStageProgress::OnClickStageInfo() {
    PopupInGameEnemyInfo::Open(_stageId, _stageReward->type);
}

void SlotStageProgress::OnClickGo() {
    // A locked elite mode stops here, before the current stage is touched, and the toast names the
    // level that opens it.
    if (_stageReward->type == eStageType::ELITE && !PDManager::Data().Content->IsUnlocked(eContent::StageElite)) {
        ToastManager::ShowText(Localize("PopupToast_Content_Unlock_Level", UnlockLevelOf(eContent::StageElite)));
        return;
    }
    *Facade::CurrentStageType = _stageReward->type;
    Facade::SetCurrentStage(_stageId);
    // The lobby or its bottom bar may be absent, and then the stage is still changed and the popup
    // still closes.
    if (const auto lobby = LobbyUI::Inst(); lobby && lobby->Bottom()) lobby->Bottom()->RefreshHome();
    PopupManager::Hide(ePopupType::STAGE_PROGRESS);
}

void PopupStageProgress::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("tabStageType", tabStageType);
    binder.Link("grid", _grid);
    binder.Handler("OnClickMoveToIncomplete", &PopupStageProgress::OnClickMoveToIncomplete);
}

void PopupStageProgress::Awake() {
    _selectedType = eStageType::NORMAL;
    // The provider is set before any count, so the grid has a source for its slots by the time
    // there are rows.
    _grid->SetProvider([this](int index) { return OnGetItemByRowColumn(index); });
    _grid->SetItemCount(0);
}

void PopupStageProgress::Show() {
    PopupBase::Show();
    // The popup opens on the stage type and stage now in play. Both are read before the tab is
    // selected, because filling the slots uses them.
    _selectedType = *Facade::CurrentStageType;
    _selectedStageId = *Facade::CurrentStage;
    // The handler must be in place before Select, since it is what builds the list for the first
    // tab. It checks its reference to the popup before calling into it.
    tabStageType->OnTabSelectEvent = [self = Ref(this)](int tabId) {
        if (self) self->OnTabSelect(tabId);
    };
    tabStageType->Select(static_cast<int>(_selectedType));
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::STAGE_CHEST_ON);
}

void PopupStageProgress::HideComplete() {
    PopupBase::HideComplete();
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::STAGE_CHEST_OFF);
}

void PopupStageProgress::OnDisable() {
    PopupBase::OnDisable();
    // Dropped on disable, so later tab changes no longer reach the popup; Show installs it again.
    if (tabStageType) tabStageType->OnTabSelectEvent = nullptr;
}

void PopupStageProgress::OnTabSelect(int tabId) {
    _selectedType = static_cast<eStageType>(tabId);
    // The list and the grid's count are renewed before the refresh, so the slots are drawn from
    // the new rows. The scroll follows later in the frame.
    InitData();
    UpdateView();
    ResetScrollPositionAsync().Forget();
}

void PopupStageProgress::InitData() {
    _stageRewards.clear();
    const PlayerStage& stage = *PDManager::Data().Stage;
    // Each type has its own cleared counter, and rows above it are left out: with a counter of 5,
    // stages up to 5 are listed and 6 is not.
    const int counter = _selectedType == eStageType::ELITE ? stage.EliteClearedStage : stage.NormalClearedStage;
    for (const TStageReward& row : Facade::Spec()->TStageReward().All()) {
        if (row.type == _selectedType && row.stage_id <= counter) _stageRewards.push_back(&row);
    }
    // Table order is not relied on. Both the scroll target and the search for an incomplete stage
    // work on positions in this sorted list.
    std::ranges::stable_sort(_stageRewards, {}, &TStageReward::id);
    _grid->SetItemCount(static_cast<int>(_stageRewards.size()), true);
}

void PopupStageProgress::UpdateView() {
    _grid->RefreshShownItems();
}

Ref<Node> PopupStageProgress::OnGetItemByRowColumn(int index) {
    // An index outside the list gets an empty reference and no slot is made.
    if (index < 0 || index >= static_cast<int>(_stageRewards.size())) return {};
    const auto slot = _grid->NewItem<SlotStageProgress>(kSlotTemplate);
    slot->SetData(_stageRewards[index], _selectedStageId);
    return slot->GetNode();
}

void PopupStageProgress::MoveTo(int index) {
    // Half a viewport from the top.
    _grid->JumpToItem(index, 0.5f, 0);
}

// Waits until after the late update before jumping, so the scroll comes after the list has been
// filled. The popup may be gone or the list empty by then, hence the checks on resuming.
engine::Task<> PopupStageProgress::ResetScrollPositionAsync() {
    const Ref self(this);
    co_await engine::Yield(engine::Phase::AfterLateUpdate);
    if (!self || _stageRewards.empty()) co_return;
    const auto found = std::ranges::find(_stageRewards, *Facade::CurrentStage, &TStageReward::stage_id);
    // The current stage is often the next one to beat and so is not listed. With stages 1 to 7
    // cleared and stage 8 current, the search fails and the last row, index 6, is shown.
    MoveTo(found == _stageRewards.end() ? static_cast<int>(_stageRewards.size()) - 1
                                        : static_cast<int>(found - _stageRewards.begin()));
}

void PopupStageProgress::OnClickMoveToIncomplete() {
    MoveToIncompleteStageAsync().Forget();
}

engine::Task<> PopupStageProgress::MoveToIncompleteStageAsync() {
    const Ref self(this);
    co_await engine::Yield(engine::Phase::AfterLateUpdate);
    if (!self || _stageRewards.empty()) co_return;
    int index = FindIncompleteStageIndex();
    // With every listed stage perfect there is nothing to improve, so the last row is chosen.
    if (index < 0) index = static_cast<int>(_stageRewards.size()) - 1;
    // Moves just the mark in this list. The stage that will be played does not change until the
    // slot's go button is pressed.
    _selectedStageId = _stageRewards[index]->stage_id;
    UpdateView();
    MoveTo(index);
}

// Returns the first row below full HP, or -1 when there is none. It searches the records directly
// instead of using GetOrCreateProgress, so looking adds nothing to the save.
int PopupStageProgress::FindIncompleteStageIndex() const {
    const auto& records = PDManager::Data().StageProgress->DicStageProgress;
    for (size_t i = 0; i < _stageRewards.size(); ++i) {
        const auto found = records.find(PlayerStageProgress::KeyOf(_selectedType, _stageRewards[i]->stage_id));
        // A missing or null record counts as incomplete, the same as HP below 100: with 100, 100
        // and 80 the answer is index 2.
        if (found == records.end() || !found->second || found->second->HpRemaining < kPerfectHp) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace game
