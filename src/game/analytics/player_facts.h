// The one place where analytics looks at the rest of the game: who the player is, and how far they have come.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/json.h"

namespace game {

enum class eItem;

namespace player_facts {

bool IsSaveReady();
int64_t Uid();
/// True before the save is loaded too.
bool IsFirstSession();
bool HasNoAdsPrivilege();
int64_t CurrencyAmount(eItem item);
/// What every event carries, once the save is ready.
base::Json::Object CommonParameters();

std::string LoginMethodStr();
std::string LanguageSettingStr();
bool IsPushAllowed();
bool IsAnySoundOn();

/// Returns the placement's new count.
int CountAdReward(std::string_view at);
void ReportAdRewardMission();
void FlushPlayTime();

}  // namespace player_facts
}  // namespace game
