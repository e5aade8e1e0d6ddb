/*
 * Answers questions about a pass type or a level row from the tables alone, without reading the
 * save. GetRewardArrays picks the two parallel arrays of a track, and the count, the test for a
 * reward and the bundle are all built on its choice.
 */
#include "game/economy/passes/pass_spec_extension.h"

#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/lobby_enums.h"
#include "game/gamedata/rows/shop_rows.h"

namespace game {

namespace PassSpecExtension {

std::optional<eContent> GetUnlockContent(ePassType passType) {
    // DungeonDome is tested apart because LobbyPassContents, which the home screen's pass button
    // uses, does not list it. A type found in neither place gives nullopt, which
    // PlayerPass::IsUnlocked takes as open without a condition.
    if (passType == ePassType::DungeonDome) return eContent::ShieldDungeon;
    for (const auto& [type, content] : LobbyPassContents) {
        if (type == passType) return content;
    }
    return std::nullopt;
}

std::optional<eShopCategory> GetTradeShopCategory(ePassType passType) {
    return passType == ePassType::Stamina ? std::optional(eShopCategory::StaminaPass) : std::nullopt;
}

std::pair<std::span<const eItem>, std::span<const int>> GetRewardArrays(const TPassLevel& level, ePassTrack track) {
    switch (track) {
        case ePassTrack::FREE: return {level.freeRewardType, level.freeRewardValue};
        case ePassTrack::PAID: return {level.paidRewardType, level.paidRewardValue};
        case ePassTrack::PREMIUM: return {level.premiumRewardType, level.premiumRewardValue};
    }
    return {};
}

int GetRewardCount(const TPassLevel& level, ePassTrack track) {
    const auto [types, amounts] = GetRewardArrays(level, track);
    // The shorter array decides: three types with two amounts count as two rewards.
    return static_cast<int>(std::min(types.size(), amounts.size()));
}

bool HasReward(const TPassLevel& level, ePassTrack track) {
    return GetRewardCount(level, track) > 0;
}

RewardBundle GetRewards(const TPassLevel* level, ePassTrack track) {
    RewardBundle rewards(false);
    if (!level) return rewards;
    const auto [types, amounts] = GetRewardArrays(*level, track);
    for (const auto& [type, amount] : RewardBundleUtil::Pair(types, amounts)) rewards.Add(type, amount);
    return rewards;
}

}  // namespace PassSpecExtension

}  // namespace game
