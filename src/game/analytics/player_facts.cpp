/*
 * Gathers facts from the save, the session and the options for analytics to send. Nothing is
 * cached here: the live managers are asked at each call. Some functions check that the save is
 * ready and fall back to a fixed answer; CurrencyAmount and CommonParameters do not, so their
 * caller has to ask IsSaveReady first.
 */
#include "game/analytics/player_facts.h"

#include "base/strings.h"
#include "game/analytics/analytics_settings.h"
#include "game/analytics/log_manager.h"
#include "game/economy/calendars/content_reset_system.h"
#include "game/economy/shop/player_shop.h"
#include "game/gamedata/language_manager.h"
#include "game/helpers/facade.h"
#include "game/save/calendar.h"
#include "game/save/mission_condition_manager.h"
#include "game/save/pd_manager.h"
#include "game/save/player_currency.h"
#include "game/save/player_info.h"
#include "game/save/player_stage.h"
#include "game/session/net_client_manager.h"
#include "game/session/social_login_flow.h"
#include "game/shell/notification_manager.h"
#include "game/shell/option_manager.h"

namespace game::player_facts {
namespace {

constexpr int64_t kSecondsPerMinute = 60;
constexpr int64_t kSecondsPerDay = 86'400;

PlayerInfo& Info() {
    return *PDManager::Data().Info;
}

// Counts full periods of 86,400 seconds, not calendar dates: 172,799 seconds after joining is
// still day 1. A clock set back to before the first day gives 0, as does a first day that is not
// set.
int64_t DaysSinceJoining() {
    return Info().AppFirstDay > 0 ? std::max<int64_t>(0, (Calendar::Now() - Info().AppFirstDay) / kSecondsPerDay) : 0;
}

/// 20260302 for the second of March 2026.
int InstallDate() {
    if (Info().AppFirstDay <= 0) return 0;
    return base::ParseInt(base::DateTime::FromUnixSeconds(Info().AppFirstDay).ToString("yyyyMMdd")).value_or(0);
}

}  // namespace

bool IsSaveReady() {
    return PDManager::IsCreated() && PDManager::Inst()->IsInitialized();
}

int64_t Uid() {
    return NetClientManager::Uid();
}

// The save is checked first because Info() reads through pointers that need a loaded save. Counts
// of 0 and 1 pass as the first session, 2 does not.
bool IsFirstSession() {
    return !IsSaveReady() || Info().TotalSessionCount < 2;
}

bool HasNoAdsPrivilege() {
    return IsSaveReady() && PDManager::IsAdRemove();
}

int64_t CurrencyAmount(eItem item) {
    return PDManager::Data().Currency->GetAmount(item);
}

// The save's play time is in seconds and is sent in minutes: 3,600 becomes 60. The spec version
// goes out as text, not as a number.
base::Json::Object CommonParameters() {
    const PlayerData& data = PDManager::Data();
    return {{"app_name", AnalyticsSettings::Read().AppName},
            {"user_id", Uid()},
            {"player_id", NetClientManager::PlayerId()},
            {"pay_count", data.Shop->PayCount},
            {"pay_amount", data.Shop->PayAmountUsd()},
            {"total_play_time", Info().TotalPlayTime / kSecondsPerMinute},
            {"total_session_count", Info().TotalSessionCount},
            {"daily_visit_count", Info().DailyVisitCount},
            {"since_join_date", DaysSinceJoining()},
            {"user_install_date", InstallDate()},
            {"best_stage", data.Stage->NormalClearedStage},
            {"current_stage", *Facade::CurrentStage},
            {"ad_count", Info().TotalAdViewCount},
            {"user_level", Info().UserLevel},
            {"current_spec_id", std::to_string(NetClientManager::GameSpecVersion())},
            {"testgroup_info", std::string(LogManager::TestGroupInfo())}};
}

std::string LoginMethodStr() {
    return std::string(NetClientManager::SocialTypeStr(SocialLoginFlow::GetCurrentPlatform()));
}

// cn_t is singled out, or it would go out as CN_T; the other languages send their enumerator's
// name in capitals.
std::string LanguageSettingStr() {
    const eLanguage language = LanguageManager::Inst()->language;
    return language == eLanguage::cn_t ? "CN" : base::ToUpper(base::EnumName(language));
}

// No manager yet reads as not allowed, and the first check keeps Inst() from being called too
// early.
bool IsPushAllowed() {
    return NotificationManager::IsInstantiated() && NotificationManager::Inst()->IsPushAllowed();
}

bool IsAnySoundOn() {
    return OptionManager::Inst()->Music || OptionManager::Inst()->Sfx;
}

// Before the save is ready the reward is not counted, and the 0 returned is no stored count.
int CountAdReward(std::string_view at) {
    return IsSaveReady() ? Info().AddAdRewardCount(at) : 0;
}

void ReportAdRewardMission() {
    MissionConditionManager::ReportMission(eMissionType::CLAIM_AD_REWARD, 1);
}

void FlushPlayTime() {
    if (ContentResetSystem::IsCreated() && ContentResetSystem::Inst()->IsInitialized()) {
        ContentResetSystem::Inst()->FlushPlayTime();
    }
}

}  // namespace game::player_facts
