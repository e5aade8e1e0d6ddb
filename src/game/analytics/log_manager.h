// The catalogue of everything that the game reports to analytics: one operation for each fact, with fixed parameter
// names, and one path that hands the parameters to both services.
//
//     LogManager::Inst()->STAGE_START(stage, difficulty);
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "engine/async/task.h"
#include "framework/pattern/singleton_behaviour.h"
#include "game/prelude.h"

namespace platform {
enum class AdKind;
struct AdInfo;
}  // namespace platform

namespace game {

enum class eItem;

class LogManager final : public framework::SingletonBehaviour<LogManager> {
public:
    using Text = std::string_view;

    static constexpr Text AT_LOC_POPUP = "popup";
    static constexpr Text AT_LOC_SHOP = "shop";
    static constexpr Text AT_LOC_INGAME = "ingame";
    static constexpr Text TRIGGER_CLICK = "click";
    static constexpr Text TRIGGER_AUTO = "auto";
    static constexpr Text CONTEXT_SHOP_BROWSE = "shop_browse";
    static constexpr Text CONTEXT_STAGE_CLEAR = "stage_clear";
    static constexpr Text CONTEXT_STAGE_FAIL = "stage_fail";
    static constexpr Text CONTEXT_STAGE_ENTER = "stage_enter";
    static constexpr Text CONTEXT_CURRENCY_SHORT = "currency_short";
    static constexpr Text CONTEXT_APP_LAUNCH = "app_launch";
    static constexpr Text CONTEXT_LOGIN = "login";
    static constexpr Text CONTEXT_LEVEL_UP = "level_up";
    static constexpr Text CONTEXT_RETURN = "return";
    static constexpr Text CONTEXT_BANNER = "banner";
    static constexpr Text CONTEXT_REWARD_COMPLETE = "reward_complete";
    static constexpr Text DEFAULT_DETAIL = "default";
    static constexpr Text LOGIN_TYPE_APP_START = "app_start";
    static constexpr Text LOGIN_TYPE_DAILY_RESET = "daily_reset";
    static constexpr Text LOGIN_TYPE_RESUME = "resume";
    static constexpr Text AD_TYPE_REWARDED = "RewardedAd";
    static constexpr Text AD_TYPE_INTERSTITIAL = "InterstitialAd";
    static constexpr Text PROGRESS_PREF_KEY = "Progress_v2";
    static constexpr Text TIME_PATTERN = "yyyy-MM-dd HH:mm:ss";
    static constexpr float RESUME_LOGIN_THRESHOLD_SEC = 60.f;

    /// The first session's funnel. Each step is reported once for an installation, and only in rising order.
    enum class Enum_AppEventProgress {
        GameStart,
        SplashLoaded,
        Stage1_Enter,
        Stage1_Wave1Clear,
        Stage1_Wave10Clear,
        Stage1_Clear,
        Stage2_Enter,
        Stage2_Wave10Clear,
        Stage2_Clear,
        Stage3_Enter,
        Stage4_Enter,
        Stage5_Enter,
        Stage10_Enter,
    };

    /// Where and why a product was shown. What is left empty stands for browsing the shop.
    struct PurchaseContext {
        PurchaseContext(Text atLoc = {}, Text atDetail = {}, Text trigger = {}, Text context = {});

        void Fill(base::Json& parameters) const;

        std::string AtLoc;
        std::string AtDetail;
        std::string Trigger;
        std::string Context;
    };

    struct StageEnd {
        int stage = 0;
        int difficulty = 0;
        int totalTryCount = 0;
        /// "clear", "exit" or "fail".
        std::string result;
        int rank = 0;
        int playtimeSeconds = 0;
        int initWave = 0;
        int resultWave = 0;
        int64_t maxHp = 0;
        int64_t leftHp = 0;
        std::string skillGet;
        std::string abilityGet;
        int battleTimeSeconds = 0;
    };

    // Start-up hooks.
    static void RuntimeInitPropertyService();
    static void RuntimeInit();
    static void SetDefaultUserProperties();

    /// The event service and the crash reporter have passed their dependency check.
    static bool IsAnalyticsRuntimeInitialized();
    /// They have the user's id too. Until then they are given nothing.
    static bool IsAnalyticsInitialized();
    static Text TestGroupInfo() { return "none"; }

    static void PropertyServiceLogin(Text accountId);
    static engine::Task<> SetAnalyticsUserId(std::string uid);

    static void SetSuperProperties(Text key, base::Json value);
    static void ApplySuperProperties();
    static void UserPropertySet(Text key, base::Json value);
    static void UserPropertySetOnce(Text key, base::Json value);
    static void UserPropertySetIfChanged(Text key, base::Json value);
    static void UserPropertyAdd(Text key, base::Json amount = 1);
    static void AddPurchaseUserProperties(double usdPrice);

    static void CrashReportLog(Text line);
    static void CrashReportException(const std::exception_ptr& error);
    static void APPEVENT_CRASH(Text name);

    static void ReportCustom(Text name, base::Json parameters = base::Json::Object{});

    // Sessions and the funnel.
    void LOGIN(Text loginType);
    void STATE_INFO();
    void PROGRESS(Enum_AppEventProgress step);
    void ProgressOnStageEnter(int stage, bool isNormalStage);
    void ProgressOnStageClear(int stage, bool isNormalStage);
    void ProgressOnWaveClear(int stage, int clearedWave, bool isNormalStage);
    void GUIDE_QUEST(int guideId);
    void TUTORIAL(Text sequenceName, int stepIndex);
    void ACCOUNT_DELETE(bool confirmed);
    void ACCOUNT_LINK(Text socialType, Text result, Text failReason = {});

    // Battles. The difficulty is the stage type's number.
    void PLAY_COUNT();
    void STAGE_START(int stage, int difficulty);
    void STAGE_END(const StageEnd& end);
    void INGAME_CHOICE(int stage, int tryCount, Text wave, Text choiceSkill, Text choiceList, Text skillGet,
                       Text abilityGet, Text result);
    /// How often the stage that was started last has been tried on this installation.
    int CurrentTryCount() const { return _currentTryCount; }

    // Purchases.
    std::string IssueAttemptId(Text shopId);
    void INAPP_POPUP_OPEN(Text shopId, Text popupId, const PurchaseContext& context);
    void INAPP_POPUP_CLOSE(Text shopId, int purchase, int64_t durationMs, const PurchaseContext& context);
    void INAPP_PURCHASE_ATTEMPT(Text shopId, Text attemptId, const PurchaseContext& context);
    void INAPP_PURCHASE_SUCCESS(Text shopId, double price, double localPrice, Text currency, Text orderId,
                                Text attemptId, Text at, const PurchaseContext& context);
    void INAPP_PURCHASE_FAILED(Text shopId, Text reason, Text failMessage, Text orderId, Text attemptId,
                               const PurchaseContext& context);
    void PASS_PURCHASE(int passId, Text track);
    void PASS_REWARD_CLAIM(int passId, Text track, int level, Text reward, Text remainingPrize);

    // What is earned and spent. "Property" is how much the player has.
    void HARD_CURRENCY_EARNED(int64_t amount, int64_t property, Text at, Text atDetail, Text type);
    void HARD_CURRENCY_SPENT(int64_t amount, int64_t property, Text at, Text atDetail, Text type);
    void SOFT_CURRENCY_EARNED(int64_t amount, int64_t before, Text at, Text atDetail, Text type);
    void SOFT_CURRENCY_SPENT(int64_t amount, int64_t before, Text at, Text atDetail, Text type);
    void INGAME_ITEM_EARNED(int64_t amount, int64_t property, Text at, Text atDetail, Text type, Text id);
    void INGAME_ITEM_USED(int64_t amount, int64_t property, Text at, Text atDetail, Text type, Text id);
    void CURRENCY_SHORTFALL(eItem item, int64_t need, Text at);
    void GACHA_REWARD_EARNED(Text at, Text atLevel, Text type, Text grade, Text id, int64_t amount, int64_t count,
                             int64_t cumulativeCount);
    void ENERGY_EARNED(Text amount, Text property, int64_t propertyResult, int64_t freeTime, int64_t freeTimeResult,
                       Text at, Text type);
    void ENERGY_USED(int64_t amount, Text property, int64_t propertyResult, int64_t freeTimeRemain, Text at, Text type);

    // Ads. `at` is the placement.
    void AD_START_EVENT(Text adType, Text at);
    /// A rewarded ad is also counted in the player's save.
    void AD_REWARD_EVENT(Text adType, Text at, Text reward, Text rewardAmount);
    void AD_FAIL_EVENT(Text adType, Text at, Text failReason);
    void ReportAdRevenue(Text adUnitId, platform::AdKind kind, const platform::AdInfo& info);
    void ReportAdClick(platform::AdKind kind, const platform::AdInfo& info);

    static int BuildTutorialId(Text sequenceName, int stepIndex);

    /// Unix seconds of the daily reset before the latest one, which the content reset hands over; 0 when none.
    int64_t PrevLoginTimeSec = 0;

private:
    void OnFireApplicationPause(bool isPaused) override;
    void OnFireApplicationQuit() override;

    static void SetCommonParam(base::Json& parameters);
    static void TrackPropertyEvent(Text name, const base::Json& parameters);
    static void LogAnalyticsEvent(Text name, const base::Json& parameters);
    std::optional<int> AppEventProgress();

    std::optional<int> _cachedAppEventProgress;
    std::optional<double> _pausedTime;
    int _attemptSeq = 0;
    /// By stage number alone, whatever the type.
    std::map<int, int> _sessionTryCount;
    int _currentTryCount = 0;
};

}  // namespace game
