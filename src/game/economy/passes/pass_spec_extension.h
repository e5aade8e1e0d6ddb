// What follows from the pass tables alone.
#pragma once

#include <optional>
#include <span>
#include <utility>

#include "game/economy/items/reward_bundle.h"
#include "game/gamedata/lobby_enums.h"

namespace game {

struct TPassLevel;

namespace PassProgress {

/// Level progress is a running maximum; every other kind adds up.
constexpr bool IsTrackMax(ePassProgressType type) {
    return type == ePassProgressType::Level;
}

}  // namespace PassProgress

namespace PassSpecExtension {

/// The passes behind the home screen's pass button.
inline constexpr std::pair<ePassType, eContent> LobbyPassContents[] = {{ePassType::Level, eContent::LevelPass},
                                                                       {ePassType::Quest, eContent::QuestPass},
                                                                       {ePassType::Stamina, eContent::StaminaPass}};

std::optional<eContent> GetUnlockContent(ePassType passType);
std::optional<eShopCategory> GetTradeShopCategory(ePassType passType);
std::pair<std::span<const eItem>, std::span<const int>> GetRewardArrays(const TPassLevel& level, ePassTrack track);
int GetRewardCount(const TPassLevel& level, ePassTrack track);
bool HasReward(const TPassLevel& level, ePassTrack track);
/// One entry per reward; empty without a row.
RewardBundle GetRewards(const TPassLevel* level, ePassTrack track);

}  // namespace PassSpecExtension
}  // namespace game
