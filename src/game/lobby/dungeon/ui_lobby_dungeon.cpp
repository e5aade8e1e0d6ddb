/*
 * Fills the dungeon tab's two entries and sends their buttons to the matching popups. Showing or
 * updating the tab initializes both entries again from the save, so lock and progress are read
 * afresh. An entry first looks for a content gate, then shows either the unlock level or a reward
 * preview. The preview runs through static steps that share no state: choose a table row, collect
 * its rewards, drop the empty ones, sort by rarity. The stage type that Initialize stores decides
 * later which popup the button opens.
 */
#include "game/lobby/dungeon/ui_lobby_dungeon.h"

#include <algorithm>
#include <climits>

#include "base/format.h"
#include "engine/animation/tween.h"
#include "engine/scene/binder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/rows/progression_rows.h"
#include "game/gamedata/rows/stage_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/lobby/dungeon/popup_dungeon_info.h"
#include "game/save/pd_manager.h"
#include "game/save/player_content.h"
#include "game/save/player_stage.h"
#include "game/screens/dungeon/popup_shield_dungeon_info.h"
#include "game/shell/items/cell_item_view.h"
#include "game/shell/popups/popup_manager.h"

namespace game {
namespace {

// Each entry grows from 94 percent to full size. The second starts 0.08 s after the first, so the
// whole entrance lasts 0.08 + 0.35 = 0.43 s.
constexpr float kEntranceScale = 0.94f;
constexpr float kEntranceSeconds = 0.35f;
constexpr float kEntranceStagger = 0.08f;

}  // namespace

QS_COMPONENT(UILobbyDungeon);
QS_COMPONENT(UILobbyDungeon_Slot);

void UILobbyDungeon_Slot::Bind(engine::Binder& binder) {
    binder.Link("txtTitle", _txtTitle);
    binder.Link("txtDesc", _txtDesc);
    binder.Link("itemViews", itemViews);
    binder.Link("lockPanel", _lockPanel);
    binder.Link("bottom", _bottom);
    binder.Link("lockText", _lockText);
    binder.Handler("OnClickEnter", &UILobbyDungeon_Slot::OnClickEnter);
}

// Only the shield dungeon has a gate. For other types the out parameter is reset, so a caller
// never reads a stale content from it.
bool UILobbyDungeon_Slot::TryGetContentGate(eStageType stageType, eContent& content) {
    if (stageType != eStageType::SHIELD_DUNGEON) {
        content = eContent{};
        return false;
    }
    content = eContent::ShieldDungeon;
    return true;
}

void UILobbyDungeon_Slot::Initialize(eStageType stageType) {
    _stageType = stageType;
    const std::string name = base::EnumName(stageType);
    TextLocalize(_txtTitle, base::Format("DUNGEON_TITLE_{0}", name));
    TextLocalize(_txtDesc, base::Format("DUNGEON_DESC_{0}", name));

    eContent gate{};
    // The order matters: the save is asked only when a gate was found, since otherwise the gate
    // holds just its default value.
    const bool isLocked = TryGetContentGate(stageType, gate) && !PDManager::Data().Content->IsUnlocked(gate);
    _lockPanel->SetActive(isLocked);
    _bottom->SetActive(!isLocked);
    // A locked entry stops here, before the stage lookup, and its reward cells are left as they
    // were.
    if (isLocked) return RefreshLockText(gate);

    // The cap keeps the preview within the dungeon's last stage, whatever the cleared stage says.
    const int stage = std::min(PDManager::Data().Stage->GetDungeonClearedStage(stageType),
                               PlayerStage::GetDungeonMaxStage(stageType));
    const std::vector<Reward> rewards = PreviewRewards(stageType, stage);
    // Spare cells are hidden, because an earlier call may have filled them. If there are more
    // rewards than cells, the least rare ones drop out, as the list comes rarest first.
    for (size_t i = 0; i < itemViews.size(); ++i) {
        if (i < rewards.size()) {
            SetRewardView(itemViews[i], rewards[i].first, rewards[i].second);
        } else {
            itemViews[i]->GetNode()->SetActive(false);
        }
    }
}

// With rows for stages 1, 5 and 10, stage 7 gives row 5, stage 12 gives row 10 and stage 0 falls
// back to row 1. The result is null only when the type has no rows.
const TStageReward* UILobbyDungeon_Slot::PreviewRow(eStageType stageType, int stage) {
    std::vector<const TStageReward*> rows;
    for (const TStageReward& row : Facade::Spec()->TStageReward().All()) {
        if (row.type == stageType) rows.push_back(&row);
    }
    if (rows.empty()) return nullptr;
    // Both the check against the last row and the loop below need ascending stages. The stable
    // sort keeps table order for equal stages, so the later of two such rows wins.
    std::ranges::stable_sort(rows, {}, &TStageReward::stage_id);
    if (stage >= rows.back()->stage_id) return rows.back();
    const TStageReward* found = nullptr;
    for (const TStageReward* row : rows) {
        if (row->stage_id <= stage) found = row;
    }
    return found ? found : rows.front();
}

std::vector<UILobbyDungeon_Slot::Reward> UILobbyDungeon_Slot::CollectRewards(eStageType stageType,
                                                                             const TStageReward& row) {
    std::vector<Reward> rewards;
    // Types and values are parallel lists, and the shorter one sets the length: three types with
    // two values give two rewards.
    const auto addPairs = [&rewards](const auto& types, const auto& values) {
        for (size_t i = 0; i < std::min(types.size(), values.size()); ++i) rewards.emplace_back(types[i], values[i]);
    };
    if (stageType == eStageType::SHIELD_DUNGEON) {
        addPairs(row.stage_reward_type, row.stage_reward_value);
        addPairs(row.stage_clear_reward_type, row.stage_clear_reward_value);
        // The stone does not come from the row; every shield dungeon row gets exactly one.
        rewards.emplace_back(eItem::DOME_PROMOTION_STONE, 1);
    } else {
        rewards.emplace_back(row.chip_reward, row.chip_count);
        rewards.emplace_back(row.equipment_reward, row.equipment_count);
    }
    return rewards;
}

std::vector<UILobbyDungeon_Slot::Reward> UILobbyDungeon_Slot::PreviewRewards(eStageType stageType, int stage) {
    const TStageReward* row = PreviewRow(stageType, stage);
    if (!row) return {};
    std::vector<Reward> rewards = CollectRewards(stageType, *row);
    std::erase_if(rewards, [](const Reward& reward) { return reward.first == eItem{}; });
    // Rewards of equal rarity stay in the order in which CollectRewards added them.
    std::ranges::stable_sort(rewards, std::greater{}, [](const Reward& reward) { return GetItemRarity(reward.first); });
    return rewards;
}

// An item without a row gets the lowest possible int, so it sorts behind items of any real rarity
// instead of failing the preview.
int UILobbyDungeon_Slot::GetItemRarity(eItem item) {
    const TItem* row = SpecExtension::Get(item);
    return row ? row->rarity : INT_MIN;
}

void UILobbyDungeon_Slot::RefreshLockText(eContent content) {
    // The first row for the content counts; without one, the text shows level 0.
    int level = 0;
    for (const TContent& row : Facade::Spec()->TContent().All()) {
        if (row.contentType == content) {
            level = row.unlockLevel;
            break;
        }
    }
    TextLocalize(_lockText, "UI_UNLOCK", level);
}

void UILobbyDungeon_Slot::SetRewardView(const Ref<CellItemViewCommon>& cell, eItem item, int64_t amount) {
    if (item == eItem{}) return cell->GetNode()->SetActive(false);
    cell->SetData(RewardData(item, amount));
    cell->GetNode()->SetActive(true);
}

void UILobbyDungeon_Slot::OnClickEnter() {
    if (_stageType == eStageType::SHIELD_DUNGEON) {
        PopupManager::Show(ePopupType::SHIELD_DUNGEON_INFO);
        return;
    }
    // The popup is opened first and told its dungeon second, because the manager's call takes only
    // the popup type.
    if (const auto popup = PopupManager::Show(ePopupType::DUNGEON_INFO).As<PopupDungeonInfo>()) {
        popup->Show(eStageType::EQUIP_DUNGEON);
    }
}

void UILobbyDungeon::Bind(engine::Binder& binder) {
    UILobbyContentBase::Bind(binder);
    binder.Link("scrollRect", _scrollRect);
    binder.Link("equipDungeonView", _equipDungeonView);
    binder.Link("shieldDungeonView", _shieldDungeonView);
}

void UILobbyDungeon::Show() {
    UILobbyContentBase::Show();
    // Only the vertical position is reset; the horizontal one is read and written back unchanged.
    const Vec2 position = _scrollRect->NormalizedPosition();
    _scrollRect->SetNormalizedPosition({position.x, 0});
    _scrollRect->Content()->RebuildLayout();
    InitView();
}

void UILobbyDungeon::PlayShowDirection() {
    // The entries come up one after the other.
    float delay = 0;
    for (const Ref<UILobbyDungeon_Slot>& entry : {_equipDungeonView, _shieldDungeonView}) {
        const Ref<Node> node = entry->GetNode();
        // Tweens still running on the node are stopped first, so that a replayed entrance does not
        // compete with the last one over the scale.
        engine::Tween::StopAll(node);
        node->SetLocalScale(kEntranceScale);
        engine::Tween::Scale(node, 1.f, kEntranceSeconds).WithEase(engine::Ease::OutBack).WithDelay(delay).Unscaled();
        // The fade is optional: an entry without a canvas group only scales.
        if (const auto group = entry->GetComponent<engine::CanvasGroup>()) {
            group->SetAlpha(0);
            engine::Tween::Alpha(group, 1.f, kEntranceSeconds).WithDelay(delay).Unscaled();
        }
        delay += kEntranceStagger;
    }
}

void UILobbyDungeon::InitView() {
    _equipDungeonView->Initialize(eStageType::EQUIP_DUNGEON);
    _shieldDungeonView->Initialize(eStageType::SHIELD_DUNGEON);
}

}  // namespace game
