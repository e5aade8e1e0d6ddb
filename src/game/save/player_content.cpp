/*
 * Decides which contents, towers and tutorials are due from the player's level and cleared stage,
 * and records what has been opened or shown. Contents go through two steps, first unlocked and
 * then checked, and each step stores its change before it tells the listeners. An in-app purchase
 * inspection overrides the stored unlocks and stops tutorials. Most setters ask for a save only
 * when something changed, so repeated calls cost nothing.
 */
#include "game/save/player_content.h"

#include "engine/async/wait.h"
#include "framework/helpers/collections.h"
#include "game/economy/passes/player_pass.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/tower_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/helpers/facade.h"
#include "game/lobby/lobby_flow.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/lookup.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"
#include "game/save/scoped_flag.h"
#include "game/save/skin_tables.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

using framework::ListExtension::AddUnique;

/// Null for weapons, which have no such tutorial.
bool PlayerContent::* SkinTutorialFlag(eSkinCategory category) {
    // One mapping to the member serves both the reading and the setting of the flag, so the two
    // cannot drift apart.
    switch (category) {
        case eSkinCategory::CHARACTER: return &PlayerContent::IsShownCharacterUnlockTutorial;
        case eSkinCategory::CORE: return &PlayerContent::IsShownCoreUnlockTutorial;
        case eSkinCategory::DOME: return &PlayerContent::IsShownDomeUnlockTutorial;
        default: return nullptr;
    }
}

}  // namespace

void PlayerContent::InitData() {
    // IsNewEnemy reads this copy and not the saved list, which lets an enemy be marked for the
    // current run alone.
    _dicShown = {ShownEnemy.begin(), ShownEnemy.end()};
    Root().Info->OnLevelUp.AddListener(&OnLevelUpContent);
}

void PlayerContent::OnLevelUpContent() {
    // The lobby flow runs on its own and is not waited for. A level gained in another scene starts
    // nothing here.
    if (Facade::CurrentSceneType == eSceneType::LOBBY) LobbyFlow::RunAsync().Forget();
}

bool PlayerContent::IsIapInspectionBlocked(eContent content) {
    using enum eContent;
    constexpr eContent kPaidContents[] = {FirstPurchase, NewbiePackage, QuestPass,
                                          StaminaPass,   LevelPass,     DomeDungeonPass};
    return SpecCall::IsIapInspection() && Contains(kPaidContents, content);
}

bool PlayerContent::IsUnlocked(eContent content) const {
    // The stored unlocks are not consulted during an inspection, so the answer can differ from
    // what Contents holds.
    if (SpecCall::IsIapInspection()) return !IsIapInspectionBlocked(content);
    return FindBy(Contents, &ContentData::ContentType, content) != nullptr;
}

bool PlayerContent::HasReached(int unlockLevel, int unlockStage) const {
    return Root().Info->UserLevel >= unlockLevel && Root().Stage->NormalClearedStage >= unlockStage;
}

// Both the level and the stage must be reached; a requirement of 0 is met from the start unless
// the player's value is negative.
bool PlayerContent::CheckUnlockCondition(const TContent& spec) const {
    return !IsIapInspectionBlocked(spec.contentType) && HasReached(spec.unlockLevel, spec.unlockStage);
}

// Changes nothing, so a caller can announce each content before unlocking it.
std::vector<eContent> PlayerContent::CollectPendingUnlocks() const {
    std::vector<eContent> pending;
    for (const TContent& spec : Facade::Spec()->TContent().All()) {
        if (!IsUnlocked(spec.contentType) && CheckUnlockCondition(spec)) pending.push_back(spec.contentType);
    }
    return pending;
}

// The entry is stored before the pass and the listeners are told, so a query from them already
// finds it. During an inspection, contents outside the paid list count as unlocked and are not
// stored.
bool PlayerContent::Unlock(eContent content) {
    if (IsUnlocked(content)) return false;
    Contents.push_back({content});
    Root().Pass->OnContentUnlocked(content);
    OnContentUnlocked.Dispatch(content);
    RequestSave();
    return true;
}

void PlayerContent::CheckAndUnlockAll() {
    // The loop runs over a finished list, so Unlock is free to add to Contents meanwhile.
    for (const eContent content : CollectPendingUnlocks()) Unlock(content);
}

void PlayerContent::ForceUnlockAll() {
    // Without clearing, Unlock would return early for contents already stored. Clearing also drops
    // their checked marks.
    Contents.clear();
    for (const eContent content : base::EnumValues<eContent>()) Unlock(content);
    RequestSave();
}

bool PlayerContent::IsChecked(eContent content) const {
    const ContentData* data = FindBy(Contents, &ContentData::ContentType, content);
    return data && data->IsChecked;
}

// Needs a stored entry, so a content that is open only because of an inspection cannot be checked.
// The pointer is not used after the event, since a listener that unlocks something may move the
// entries.
bool PlayerContent::Check(eContent content) {
    ContentData* data = FindBy(Contents, &ContentData::ContentType, content);
    if (!data || data->IsChecked) return false;
    data->IsChecked = true;
    OnContentChecked.Dispatch(content);
    RequestSave();
    return true;
}

// Gives false when nothing has been unlocked yet, because the test holds for an empty list.
bool PlayerContent::HasUncheckedContent() const {
    return !std::ranges::all_of(Contents, &ContentData::IsChecked);
}

std::string PlayerContent::GetLockConditionMessage(eContent content) {
    const auto rows = Facade::Spec()->TContent().All();
    const TContent* spec = FindBy(rows, &TContent::contentType, content);
    if (!spec) return {};
    // The level takes precedence: a content that needs both a level and a stage names only the
    // level.
    if (spec->unlockLevel >= 1) return Localize("PopupToast_Content_Unlock_Level", spec->unlockLevel);
    if (spec->unlockStage >= 1) return Localize("PopupToast_Content_Unlock_Stage", spec->unlockStage - 1);
    return {};
}

// A locked content without a stated condition is refused without a toast.
bool PlayerContent::CheckUnlockedOrShowToast(eContent content) const {
    if (IsUnlocked(content)) return true;
    if (const std::string message = GetLockConditionMessage(content); !message.empty()) ShowPlainToast(message);
    return false;
}

bool PlayerContent::IsTowerToasted(int towerId) const {
    return Contains(ToastedTowerIds, towerId);
}

void PlayerContent::SetTowerToasted(int towerId) {
    if (AddUnique(ToastedTowerIds, towerId)) RequestSave();
}

// Only gathers the towers. Until SetTowerToasted is called for one, it is returned again.
std::vector<const TTower*> PlayerContent::GetUntoastedUnlockedTowers(int userLevel) const {
    std::vector<const TTower*> towers;
    for (const TTower& tower : Facade::Spec()->TTower().All()) {
        if (tower.unlock_level <= userLevel && !IsTowerToasted(tower.id)) towers.push_back(&tower);
    }
    return towers;
}

// The copy that IsNewEnemy reads is left alone, so its answer holds until InitData fills that copy
// again.
void PlayerContent::MarkEnemyShown(int enemyId) {
    if (AddUnique(ShownEnemy, enemyId)) RequestSave();
}

bool PlayerContent::IsTutorialCompleted(int index) const {
    return Contains(CompletedTutorials, index);
}

void PlayerContent::SetTutorialCompleted(int index) {
    if (AddUnique(CompletedTutorials, index)) RequestSave();
}

bool PlayerContent::CheckTutorialUnlockCondition(const TTutorial& spec) const {
    return HasReached(spec.unlockLevel, spec.unlockStage);
}

bool PlayerContent::IsTutorialDue(const TTutorial& spec, std::string_view scene) const {
    // A row without a scene fits every scene.
    return (spec.sceneType.empty() || spec.sceneType == scene) && !IsTutorialCompleted(spec.index) &&
           CheckTutorialUnlockCondition(spec);
}

engine::Task<> PlayerContent::CheckAndPlayTutorials() {
    if (SpecCall::IsIapInspection() || _isCheckingTutorial) co_return;
    // The flag stays up across all the waits below, so a second call in that time returns at once,
    // and it is lowered when the coroutine ends.
    const ScopedFlag checking(_isCheckingTutorial);

    const std::string scene = base::EnumName<eSceneType>(Facade::CurrentSceneType);
    for (const TTutorial& spec : Facade::Spec()->TTutorial().All()) {
        // Tested when its turn comes and not up front, so progress made during an earlier tutorial
        // counts.
        if (!IsTutorialDue(spec, scene)) continue;
        // The mark is stored first: a tutorial that the player quits is not forced on them again.
        SetTutorialCompleted(spec.index);
        co_await PDManager::SaveImmediately();
        // A row that names no sequence is just marked as completed.
        if (spec.showTutorial.empty()) continue;

        // The player may have opened a popup while the save was on its way. The tutorial's dim would cover it, and the
        // back key is off while a tutorial plays, so it would never close.
        co_await engine::WaitUntil([] { return PopupManager::AllStackCount() == 0; });
        TutorialManager::Inst()->StartSequence(spec.showTutorial);
        // Holds the loop until the sequence is over, so that two tutorials never overlap here.
        co_await engine::WaitWhile([] { return TutorialManager::Inst()->IsPlaying(); });
    }
}

bool PlayerContent::IsSkinUnlockTutorialShown(eSkinCategory category) const {
    const auto flag = SkinTutorialFlag(category);
    // A category without a flag counts as shown, so no tutorial is asked for.
    return !flag || this->*flag;
}

bool PlayerContent::SetSkinUnlockTutorialShown(eSkinCategory category) {
    if (IsSkinUnlockTutorialShown(category)) return false;
    // The flag pointer cannot be null here, because the test above has already returned for
    // categories without one.
    this->*SkinTutorialFlag(category) = true;
    RequestSave();
    return true;
}

}  // namespace game
