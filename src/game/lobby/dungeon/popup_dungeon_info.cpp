/*
 * Runs the popup in which the player chooses a dungeon stage and pays a key to enter it. Show sets
 * the dungeon type and picks a first stage; SelectStage then works out the cleared, locked and
 * gimmick state, which the Refresh methods only read. Entering spends the key, passes type and
 * stage to Facade and changes to the battle scene.
 */
#include "game/lobby/dungeon/popup_dungeon_info.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/text.h"
#include "game/analytics/log_manager.h"
#include "game/battle/stats/stat_helper.h"
#include "game/battle_ui/popups/popup_in_game_enemy_info.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/rows/enemy_rows.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/spec_call.h"
#include "game/gamedata/spec_extension.h"
#include "game/gamedata/stage.h"
#include "game/gamedata/stage_manager.h"
#include "game/helpers/facade.h"
#include "game/lobby/home/ui_lobby_stage_enemy_view.h"
#include "game/lobby/tutorial/tutorial_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"
#include "game/shell/toasts/toast_manager.h"
#include "game/shell/universal_scene_handler.h"
#include "game/shell/widgets/ui_currency_view.h"

namespace game {

QS_COMPONENT(PopupDungeonInfo);

void PopupDungeonInfo::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("txtTitle", _txtTitle);
    binder.Link("txtStage", _txtStage);
    binder.Link("goClear", _goClear);
    binder.Link("txtAllyStats", _txtAllyStats);
    binder.Link("txtEnemyStats", _txtEnemyStats);
    binder.Link("textCurrency", _textCurrency);
    binder.Link("goEnter", _goEnter);
    binder.Link("goEnterDisable", _goEnterDisable);
    binder.Link("goReddot", _goReddot);
    binder.Link("btnPrev", _btnPrev);
    binder.Link("btnNext", _btnNext);
    // Optional, so a layout may leave the preview out; RefreshBossPreview then does nothing.
    binder.OptionalLink("bossPreview", _bossPreview);
    binder.Link("currency", _currency);
    binder.Link("goLockDungeon", _goLockDungeon);
    binder.Link("txtLockDungeon", _txtLockDungeon);
    binder.Handler("OnClickPrevStage", &PopupDungeonInfo::OnClickPrevStage);
    binder.Handler("OnClickNextStage", &PopupDungeonInfo::OnClickNextStage);
    binder.Handler("OnClickEnemyInfo", &PopupDungeonInfo::OnClickEnemyInfo);
    binder.Handler("OnClickEnter", &PopupDungeonInfo::OnClickEnter);
}

// Any type other than the shield dungeon is paid for with the equipment key, so a new dungeon type
// needs its own case here and in EntryCurrencyResetOption.
eItem PopupDungeonInfo::EntryCurrency(eStageType stageType) {
    return stageType == eStageType::SHIELD_DUNGEON ? eItem::DUNGEON_KEY_SHIELD : eItem::DUNGEON_KEY_EQUIPMENT;
}

eOption PopupDungeonInfo::EntryCurrencyResetOption(eStageType stageType) {
    return stageType == eStageType::SHIELD_DUNGEON ? eOption::CURRENCY_RESET_DUNGEON_KEY_SHIELD
                                                   : eOption::CURRENCY_RESET_DUNGEON_KEY_EQUIPMENT;
}

int PopupDungeonInfo::ReachedStage(eStageType stageType) {
    return PDManager::Data().Stage->GetDungeonClearedStage(stageType);
}

void PopupDungeonInfo::Show(eStageType stageType) {
    // Cleared on each showing, because a successful entry leaves it set and the popup could not be
    // used to enter again.
    _isEntering = false;
    _stageType = stageType;
    SelectStage(GetInitialStageId(stageType));
    TutorialManager::Inst()->GenerateEvent(eTutorialEvent::DUNGEON_ENTER);
}

int PopupDungeonInfo::GetChallengeableStageId(eStageType stageType) {
    // The reached stage can lie beyond the last one: with 30 stages and 31 reached, the player can
    // challenge 30.
    return std::min(ReachedStage(stageType), StageManager::Inst()->GetMaxLevel(stageType));
}

// Walks down from the highest challengeable stage to the first that is not locked, so with 8 and 7
// locked the popup opens on 6. Stage 1 is the fallback without a check of its own; if it is
// locked, SelectStage finds that out and shows it.
int PopupDungeonInfo::GetInitialStageId(eStageType stageType) {
    const int challengeable = GetChallengeableStageId(stageType);
    if (challengeable <= 1) return challengeable;
    for (int stage = challengeable; stage >= 2; --stage) {
        if (BuildLockMessage(stageType, stage).empty()) return stage;
    }
    return 1;
}

void PopupDungeonInfo::SelectStage(int stage) {
    // Brings the request into range: with 5 as the highest challengeable stage, 9 becomes 5 and 0
    // becomes 1.
    _stageId = stage < 1 ? 1 : std::min(stage, GetChallengeableStageId(_stageType));
    // The reached stage is the one still to beat, so only those below it count as cleared. The
    // last stage of 30 shows as cleared once 31 is reached.
    _isCleared = _stageId < ReachedStage(_stageType);
    // The lock and the gimmick belong to the chosen stage and must be collected before UpdateView,
    // which would otherwise draw those of the previous stage.
    CollectLockState();
    CollectGimmick();
    UpdateView();
}

// Gives one line for each requirement that the player has not met, and an empty string when the
// stage is open, which is how callers test for a lock. A stage without a row is open, and a
// requirement of 0 is not checked. With an unlock level of 10, a player at level 9 gets a line and
// one at level 10 does not.
std::string PopupDungeonInfo::BuildLockMessage(eStageType stageType, int stage) {
    const TDungeonUnlock* row = SpecExtension::GetByStage(Facade::Spec()->TDungeonUnlock(), stageType, stage);
    if (!row) return {};
    std::vector<std::string> lines;
    const PlayerStage& reached = *PDManager::Data().Stage;
    if (row->unlockLevel > 0 && PDManager::Data().Info->UserLevel < row->unlockLevel) {
        lines.push_back(Localize("PopupToast_Content_Unlock_Level", row->unlockLevel));
    }
    if (row->unlockStage > 0 && reached.NormalClearedStage < row->unlockStage) {
        lines.push_back(Localize("PopupToast_Content_Unlock_Stage", row->unlockStage));
    }
    if (row->unlockEliteStage > 0 && reached.EliteClearedStage < row->unlockEliteStage) {
        lines.push_back(Localize("PopupToast_Content_Unlock_EliteStage", row->unlockEliteStage));
    }
    std::string message;
    for (const std::string& line : lines) message += (message.empty() ? "" : "\n") + line;
    return message;
}

void PopupDungeonInfo::CollectLockState() {
    _lockMessage = BuildLockMessage(_stageType, _stageId);
    _isLocked = !_lockMessage.empty();
}

void PopupDungeonInfo::CollectGimmick() {
    // Reset first, since a stage without a gimmick would otherwise keep the last one. The pointer
    // refers to a row of the game data and is not owned by the popup.
    _gimmick = nullptr;
    for (const TGimmick& row : Facade::Spec()->TGimmick().All()) {
        if (row.battleType == _stageType && row.index == _stageId) {
            _gimmick = &row;
            break;
        }
    }
}

void PopupDungeonInfo::UpdateView() {
    RefreshTitle();
    RefreshClearState();
    // Without a gimmick the spans are empty, which hides the stat labels instead of leaving old
    // values on them.
    RefreshStatTexts(_txtAllyStats, "ALLY_STAT",
                     _gimmick ? std::span(_gimmick->statType_ally) : std::span<const eStat>(),
                     _gimmick ? std::span(_gimmick->statValue_ally) : std::span<const float>());
    RefreshStatTexts(_txtEnemyStats, "ENEMY_STAT",
                     _gimmick ? std::span(_gimmick->statType_enemy) : std::span<const eStat>(),
                     _gimmick ? std::span(_gimmick->statValue_enemy) : std::span<const float>());
    RefreshNavigation();
    RefreshLock();
    RefreshEnter();
    RefreshBossPreview();
    _currency->ChangeTargetCurrency(EntryCurrency(_stageType));
}

void PopupDungeonInfo::RefreshTitle() {
    TextLocalize(_txtTitle, base::Format("DUNGEON_TITLE_{0}", base::EnumName(_stageType)));
    TextLocalize(_txtStage, "Stage_Default", _stageId);
}

void PopupDungeonInfo::RefreshClearState() {
    _goClear->SetActive(_isCleared);
}

void PopupDungeonInfo::RefreshStatTexts(const std::vector<Ref<engine::Text>>& texts, std::string_view key,
                                        std::span<const eStat> types, std::span<const float> values) {
    // Types and values are separate lists that may differ in length, and only complete pairs are
    // shown. With three labels, two types and one value, the first label is filled and the other
    // two are hidden; pairs beyond the number of labels are dropped.
    const size_t count = std::min(types.size(), values.size());
    for (size_t i = 0; i < texts.size(); ++i) {
        const Ref<engine::Text>& text = texts[i];
        if (!text) continue;
        // A default eStat marks an unused slot, so its label is hidden even if a value is present.
        const bool isShown = i < count && types[i] != eStat{};
        text->GetNode()->SetActive(isShown);
        if (!isShown) continue;
        TextLocalize(text, key, StatHelper::GetStatName(types[i]),
                     StatHelper::GetValueForDisplay(types[i], values[i], true, false));
    }
}

void PopupDungeonInfo::RefreshNavigation() {
    _btnPrev->SetActive(_stageId > 1);
    // Only progress limits the browsing. A locked stage can still be opened here, so that the
    // player can read what unlocks it.
    _btnNext->SetActive(_stageId < GetChallengeableStageId(_stageType));
}

void PopupDungeonInfo::RefreshLock() {
    _goLockDungeon->SetActive(_isLocked);
    _txtLockDungeon->SetText(_lockMessage);
}

void PopupDungeonInfo::RefreshEnter() {
    const int64_t keys = ItemSystem::GetAmount(EntryCurrency(_stageType));
    // Shows the keys held against the amount set by the reset option, such as 2/3.
    _textCurrency->SetText(base::Format("{0}/{1}", keys, SpecCall::OptionInt(EntryCurrencyResetOption(_stageType))));
    // The enter button, its red dot and the disabled button all follow this one condition, so
    // exactly one of the two buttons is visible.
    const bool canEnter = keys > 0 && !_isLocked;
    _goEnter->SetActive(canEnter);
    _goReddot->SetActive(canEnter);
    _goEnterDisable->SetActive(!canEnter);
}

void PopupDungeonInfo::RefreshBossPreview() {
    if (!_bossPreview) return;
    const auto stage = StageManager::Inst()->GetStage(_stageType, _stageId);
    if (const TEnemy* boss = FindBossEnemy(stage.get())) {
        _bossPreview->GetNode()->SetActive(true);
        _bossPreview->SetEnemy(boss);
    } else {
        // Cleared before it is hidden, so that the boss of the previous stage is not kept in the
        // preview.
        _bossPreview->Clear();
        _bossPreview->GetNode()->SetActive(false);
    }
}

// Returns the first boss in wave order, looking through a wave's boss group before its enemy
// group. A boss among the ordinary enemies of wave 1 therefore wins over one in the boss group of
// wave 2. The result is a row of the enemy table, so it does not depend on the stage object
// staying alive.
const TEnemy* PopupDungeonInfo::FindBossEnemy(const TStage* stage) {
    if (!stage) return nullptr;
    const auto find = [](int uid) -> const TEnemy* {
        for (const TEnemy& enemy : Facade::Spec()->TEnemy().All()) {
            // Waves refer to enemies by uid while the table is keyed by a string, hence the search
            // through the rows. A uid without a row is skipped by the caller.
            if (enemy.uid == uid) return &enemy;
        }
        return nullptr;
    };
    for (const TWave& wave : stage->waves) {
        for (const auto* group : {&wave.boss_group, &wave.enemy_group}) {
            for (const int uid : *group) {
                const TEnemy* enemy = find(uid);
                if (enemy && enemy->role == eUnitRole::E_BOSS) return enemy;
            }
        }
    }
    return nullptr;
}

void PopupDungeonInfo::OnClickEnemyInfo() {
    PopupInGameEnemyInfo::Open(_stageId, _stageType);
}

void PopupDungeonInfo::OnClickEnter() {
    // A further tap while the scene is changing would spend a second key.
    if (_isEntering) return;
    if (_isLocked) return ToastManager::ShowText(_lockMessage);
    const eItem key = EntryCurrency(_stageType);
    const std::string detail = base::Format("dungeon_{0}_{1}", base::EnumName(_stageType), _stageId);
    // Checked before the flag is set, so a player who is short of keys can try again without
    // reopening the popup. The shortfall is logged with the same detail text that a payment would
    // carry.
    if (!ItemSystem::CanUse(key, 1)) {
        LogManager::Inst()->CURRENCY_SHORTFALL(key, 1, detail);
        return ToastManager::ShowKey("PopupToast_Not_Enough_Currency");
    }
    _isEntering = true;
    ItemSystem::Use(key, 1, "dungeon_enter", detail);
    PDManager::Data().Stage->AddDungeonChallengeCount(_stageType, 1);
    // The type has to be set before the stage, because SetCurrentStage checks the number against
    // the current type. Both must be in place before the scene change, as the battle's stage is
    // selected through them.
    Facade::CurrentStageType = _stageType;
    Facade::SetCurrentStage(_stageId);
    UniversalSceneHandler::GoToInGame();
    Hide();
}

}  // namespace game
