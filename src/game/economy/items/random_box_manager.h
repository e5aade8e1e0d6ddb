// Turns a group of chest rows into a box with the real chance of each chest, and picks from it. The drop-rate screens
// build the same box, so the chances shown are the chances used.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace game {

enum class eItem;
struct TChest;

struct RandomBoxBundleInfo {
    struct BoxInfo {
        const TChest* specBox = nullptr;
        int subGroupId = 0;
        int prob = 0;        ///< Its weight within the sub-group.
        float realProb = 0;  ///< The chance that one pick gives it.
    };

    struct SubGroupInfo {
        int subGroupId = 0;
        int groupProb = 0;
        float groupRealProb = 0;
        int probSum = 0;
    };

    /// The first record with the id, which is the one that holds its chests.
    const SubGroupInfo& GroupOf(const BoxInfo& box) const;

    int groupId = 0;
    std::vector<BoxInfo> allBoxes;  ///< In table order.
    std::vector<SubGroupInfo> subGroupInfos;
};

namespace RandomBoxExtension {

/// Removes what has no weight. The rest keeps its chances.
RandomBoxBundleInfo Trim(RandomBoxBundleInfo info);

}  // namespace RandomBoxExtension

namespace RandomBoxManager {

using BoxInfo = RandomBoxBundleInfo::BoxInfo;

/// Cards of towers that the player has not unlocked are left out.
RandomBoxBundleInfo MakeRandomBoxInfo(int groupId, std::span<const eItem> exceptIds = {});
/// Independent picks from one box. A box with nothing to draw is logged and gives none.
std::vector<BoxInfo> Reward(int groupId, int64_t count, std::span<const eItem> exceptIds = {});
/// The same, but the n-th pick on this device is always the same; `curCount` picks came before.
std::vector<BoxInfo> RewardSeed(int groupId, int64_t curCount, int64_t count, std::span<const eItem> exceptIds = {});

// These give null for an empty box.
const BoxInfo* PickBox(const RandomBoxBundleInfo& randomBoxInfo);
const BoxInfo* PickBoxSeed(const RandomBoxBundleInfo& randomBoxInfo, int seed);
const BoxInfo* PickBoxAt(const RandomBoxBundleInfo& randomBoxInfo, float roll);

}  // namespace RandomBoxManager
}  // namespace game
