/*
 * Builds a box in two levels: a sub-group is weighed against the other sub-groups, a chest against
 * the others in its sub-group, and the product is the chest's real chance. A draw builds and trims
 * the box once, then for each pick adds up the chances until the sum passes the roll. `Reward`
 * rolls with the engine's random numbers, `RewardSeed` with a seed made from the pick's number.
 */
#include "game/economy/items/random_box_manager.h"

#include "base/format.h"
#include "engine/engine.h"
#include "framework/helpers/random_pick.h"
#include "framework/utils/kiv.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/item_rows.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/lookup.h"
#include "game/save/pd_manager.h"
#include "game/save/player_tower.h"

namespace game {

using framework::kiv;

namespace {

using SubGroupInfo = RandomBoxBundleInfo::SubGroupInfo;

// A card whose tower has no record counts as locked. Chests without an item row and other kinds of
// items pass.
bool IsCardOfLockedTower(const TChest& chest) {
    if (!chest.SpecItem || chest.SpecItem->main_type != eItemMainType::TOWER_CARD) return false;
    const auto tower = PDManager::Data().Tower->Get(chest.SpecItem->arg_a);
    return !tower || !tower->IsUnlocked();
}

float Share(int weight, int total) {
    return total == 0 ? 0 : static_cast<float>(weight) / static_cast<float>(total);
}

/// `pick` is given the box and the number of the pick.
std::vector<RandomBoxBundleInfo::BoxInfo> PickMany(int groupId, int64_t count, std::span<const eItem> exceptIds,
                                                   auto pick) {
    // Trimming matters for the fallback in `PickBoxAt`: the first chest takes the leftover, so it
    // must be one that has weight.
    const RandomBoxBundleInfo box = RandomBoxExtension::Trim(RandomBoxManager::MakeRandomBoxInfo(groupId, exceptIds));
    if (box.allBoxes.empty()) {
        kiv::LogError(base::Format("[RandomBoxManager] Chest group {0} has nothing to draw.", groupId));
        return {};
    }
    std::vector<RandomBoxBundleInfo::BoxInfo> picks;
    // Copies the pick, since the pointer leads into the local `box`.
    for (int64_t i = 0; i < count; ++i) picks.push_back(*pick(box, i));
    return picks;
}

}  // namespace

const SubGroupInfo& RandomBoxBundleInfo::GroupOf(const BoxInfo& box) const {
    return *FindBy(subGroupInfos, &SubGroupInfo::subGroupId, box.subGroupId);
}

RandomBoxBundleInfo RandomBoxExtension::Trim(RandomBoxBundleInfo info) {
    // The chests go first, because `GroupOf` dereferences the record it looks up and would find
    // none once the weightless sub-groups were erased.
    std::erase_if(info.allBoxes, [&](const auto& box) { return box.prob == 0 || info.GroupOf(box).groupProb == 0; });
    std::erase_if(info.subGroupInfos, [](const SubGroupInfo& group) { return group.groupProb == 0; });
    return info;
}

namespace RandomBoxManager {

RandomBoxBundleInfo MakeRandomBoxInfo(int groupId, std::span<const eItem> exceptIds) {
    RandomBoxBundleInfo info{.groupId = groupId};
    int totalProb = 0;
    for (const TChest* chest : SpecExtension::GetByGroupId(Facade::Spec()->TChest(), groupId)) {
        // Skipped before any weight is counted, so the other chests share out the whole chance.
        if (Contains(exceptIds, chest->reward_id) || IsCardOfLockedTower(*chest)) continue;
        // Adds the sub-group's weight once for a run of adjacent rows, not once for each chest.
        if (info.subGroupInfos.empty() || info.subGroupInfos.back().subGroupId != chest->sub_group_id) {
            info.subGroupInfos.push_back({chest->sub_group_id, chest->sub_group_prob});
            totalProb += chest->sub_group_prob;
        }
        FindBy(info.subGroupInfos, &SubGroupInfo::subGroupId, chest->sub_group_id)->probSum += chest->prob;
        info.allBoxes.push_back({chest, chest->sub_group_id, chest->prob});
    }

    for (SubGroupInfo& group : info.subGroupInfos) group.groupRealProb = Share(group.groupProb, totalProb);
    for (BoxInfo& box : info.allBoxes) {
        const SubGroupInfo& group = info.GroupOf(box);
        // Sub-groups of weight 30 and 10 get 0.75 and 0.25; a chest with 1 of the first one's 4
        // then has 0.1875.
        box.realProb = group.groupRealProb * Share(box.prob, group.probSum);
    }
    return info;
}

std::vector<BoxInfo> Reward(int groupId, int64_t count, std::span<const eItem> exceptIds) {
    return PickMany(groupId, count, exceptIds, [](const RandomBoxBundleInfo& box, int64_t) { return PickBox(box); });
}

std::vector<BoxInfo> RewardSeed(int groupId, int64_t curCount, int64_t count, std::span<const eItem> exceptIds) {
    return PickMany(groupId, count, exceptIds, [curCount](const RandomBoxBundleInfo& box, int64_t i) {
        // With `curCount` 7 and `count` 3 the seeds come from "7", "8" and "9", so splitting a
        // draw over several calls changes nothing while the box stays the same.
        return PickBoxSeed(box, framework::Utils::GenerateStableSeed(std::to_string(curCount + i)));
    });
}

const BoxInfo* PickBox(const RandomBoxBundleInfo& randomBoxInfo) {
    return PickBoxAt(randomBoxInfo, engine::Engine::Random().Range(0.f, 1.f));
}

const BoxInfo* PickBoxSeed(const RandomBoxBundleInfo& randomBoxInfo, int seed) {
    constexpr int kSteps = 100'000'000;
    const int step = base::Random(static_cast<uint64_t>(seed)).Range(0, kSteps);
    return PickBoxAt(randomBoxInfo, static_cast<float>(step) / kSteps);
}

// With chances 0.5, 0.3 and 0.2, a roll of 0.5 isn't below the first sum, so it falls to the
// second chest.
const BoxInfo* PickBoxAt(const RandomBoxBundleInfo& randomBoxInfo, float roll) {
    float sum = 0;
    for (const BoxInfo& box : randomBoxInfo.allBoxes) {
        sum += box.realProb;
        if (roll < sum) return &box;
    }
    // What rounding leaves over falls to the first.
    return randomBoxInfo.allBoxes.empty() ? nullptr : &randomBoxInfo.allBoxes.front();
}

}  // namespace RandomBoxManager

}  // namespace game
