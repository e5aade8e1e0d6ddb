#include "game/analytics/player_facts.h"

// TODO: read these from the save, the session and the options once those exist.
namespace game::player_facts {

bool IsSaveReady() {
    return false;
}
int64_t Uid() {
    return 0;
}
bool IsFirstSession() {
    return true;
}
bool HasNoAdsPrivilege() {
    return false;
}
int64_t CurrencyAmount(eItem) {
    return 0;
}
base::Json::Object CommonParameters() {
    return {};
}
std::string LoginMethodStr() {
    return "guest";
}
std::string LanguageSettingStr() {
    return "EN";
}
bool IsPushAllowed() {
    return false;
}
bool IsAnySoundOn() {
    return true;
}
int CountAdReward(std::string_view) {
    return 0;
}
void ReportAdRewardMission() {}
void FlushPlayTime() {}

}  // namespace game::player_facts
