/*
 * Plans chip merges on copied amounts, lists the copies they would use and carries the plan out on
 * confirmation. Each Show builds the plan anew from the save. The groups are what gets merged,
 * while the flat list, sorted by rarity, is only what the grid's provider reads. Confirming takes
 * the groups out of the popup, merges them one by one, shows the results together, then saves and
 * closes.
 */
#include "game/lobby/hero/equipment/popup_chip_auto_merge.h"

#include <algorithm>

#include "base/format.h"
#include "engine/scene/binder.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "game/economy/items/item_system.h"
#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/option_id.h"
#include "game/gamedata/spec_call.h"
#include "game/lobby/hero/slot_chip_inventory.h"
#include "game/save/pd_manager.h"
#include "game/save/player_chip.h"
#include "game/save/player_data.h"
#include "game/shell/sound_manager.h"

namespace game {

QS_COMPONENT(PopupChipAutoMerge);

// Works greedily in the order of the chips. With a merge count of 3 and stacks of 2 and 5 of one
// kind, the first group takes 2 + 1, the second takes 3 of the remaining 4, and 1 is left over.
std::vector<PopupChipAutoMerge::MergeGroupInfo> PopupChipAutoMerge::FindMergeGroups(
    const std::vector<std::shared_ptr<ItemDataChip>>& chips, int maxRarity, int mergeCount, int materialLimit) {
    std::vector<TempItemData> working;
    for (const auto& chip : chips) {
        // Equipped chips are kept out of the plan, and so are chips at the top rarity, which have
        // no next one to merge into.
        if (!chip->IsEquipped && chip->AmountToDisplay() > 0 && chip->Rarity() < maxRarity) {
            working.push_back({chip, chip->AmountToDisplay()});
        }
    }
    std::vector<MergeGroupInfo> groups;
    // A count of 0 would never raise the used total, and the loop below would not end.
    if (mergeCount < 1) return groups;

    const auto sameKind = [](const TempItemData& a, const TempItemData& b) {
        return a.item->EquipmentType() == b.item->EquipmentType() && a.item->Rarity() == b.item->Rarity();
    };
    int64_t used = 0;
    // The limit counts copies, not merges: at 3 per merge and a limit of 10, planning stops after
    // three groups, because a fourth would need 12.
    while (used + mergeCount <= materialLimit) {
        const auto first = std::ranges::find_if(working, [&](const TempItemData& entry) {
            int64_t total = 0;
            for (const TempItemData& other : working) {
                if (sameKind(entry, other)) total += other.amount;
            }
            return total >= mergeCount;
        });
        if (first == working.end()) break;

        // This must be a copy, since erasing from the working list below invalidates the iterator
        // it came from.
        const TempItemData kind = *first;
        MergeGroupInfo group;
        int64_t still = mergeCount;
        for (auto it = working.begin(); it != working.end() && still > 0;) {
            if (!sameKind(kind, *it)) {
                ++it;
                continue;
            }
            // A stack that fits is used up and removed. A larger one is split, and its rest stays
            // available for later groups. The total checked above guarantees that the group gets
            // filled.
            if (it->amount <= still) {
                still -= it->amount;
                group.items.push_back(*it);
                it = working.erase(it);
            } else {
                group.items.push_back({it->item, still});
                it->UseAmount(still);
                still = 0;
            }
        }
        groups.push_back(std::move(group));
        used += mergeCount;
    }
    return groups;
}

void PopupChipAutoMerge::Bind(engine::Binder& binder) {
    PopupBase::Bind(binder);
    binder.Link("grid", grid);
    binder.OptionalLink("txtSummary", txtSummary);
    binder.Handler("OnClickConfirm", &PopupChipAutoMerge::OnClickConfirm);
}

void PopupChipAutoMerge::Awake() {
    grid->SetProvider([this](int index) -> Ref<Node> {
        // The check also covers the time after confirmation, when the list is already empty but
        // the grid may still ask for cells.
        if (index < 0 || index >= std::ssize(_listData)) return nullptr;
        const auto cell = grid->NewItem<SlotChipInventory>("SlotChipInventory");
        cell->SetData(_listData[index].item, _listData[index].amount);
        return cell->GetNode();
    });
    grid->SetItemCount(0);
}

void PopupChipAutoMerge::Show() {
    PopupBase::Show();
    InitData();
    UpdateView();
}

void PopupChipAutoMerge::Hide() {
    PopupBase::Hide();
}

void PopupChipAutoMerge::UpdateView() {
    grid->RefreshShownItems();
}

void PopupChipAutoMerge::InitData() {
    const PlayerChip& chips = *PDManager::Data().Chip;
    const int mergeCount = SpecCall::OptionInt(eOption::CHIP_MERGE_COUNT);
    _mergeGroups = FindMergeGroups({chips.Items.begin(), chips.Items.end()}, chips.MaxRarity, mergeCount,
                                   PlayerChip::AUTO_MERGE_MATERIAL_LIMIT);
    _listData.clear();
    for (const MergeGroupInfo& group : _mergeGroups) {
        _listData.insert(_listData.end(), group.items.begin(), group.items.end());
    }
    // Lowest rarity comes first, and equal rarities keep the order of their groups. Only the
    // display list is sorted; the groups stay as planned.
    std::ranges::stable_sort(_listData, {}, [](const TempItemData& entry) { return entry.item->Rarity(); });
    grid->SetItemCount(static_cast<int>(_listData.size()), true);
    if (txtSummary) TextLocalize(txtSummary, "UI_CHIP_AUTO_MERGE_SUMMARY", std::ssize(_mergeGroups), mergeCount);
}

void PopupChipAutoMerge::OnClickConfirm() {
    if (IsHiding()) return;
    RewardBundle bundle(true);
    PlayerChip& chips = *PDManager::Data().Chip;
    // Taking the groups out of the member leaves it empty, so a second confirmation cannot merge
    // the same copies again.
    for (const MergeGroupInfo& group : std::exchange(_mergeGroups, {})) {
        std::vector<ChipMaterial> materials;
        for (const TempItemData& entry : group.items) materials.push_back({entry.item, entry.amount});
        // A merge that yields nothing adds no reward, and the remaining groups still go ahead.
        if (const auto merged = chips.MergeItem(materials)) bundle.Add(merged->Id, 1);
    }
    _listData.clear();
    if (!bundle.Empty()) ItemSystem::ShowReward(bundle);
    PDManager::SaveImmediately().Forget();
    SoundManager::PlaySFX("SFX_Upgrade");
    Hide();
}

}  // namespace game
