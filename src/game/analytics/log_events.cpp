// The events of the catalogue. Their names, their parameters' order and which numbers travel as text are what the
// dashboards are built on.
#include <algorithm>

#include "base/format.h"
#include "framework/module/time_system.h"
#include "framework/utils/kiv.h"
#include "game/analytics/log_manager.h"
#include "game/analytics/player_facts.h"
#include "game/gamedata/item_id.h"
#include "platform/ads/ad_mediation.h"
#include "platform/platform.h"

namespace game {
namespace {

using base::Json;
using std::to_string;
using Parameters = Json::Object;
using Step = LogManager::Enum_AppEventProgress;
using Text = LogManager::Text;

// The position in this list is part of the reported tutorial id, so new sequences belong at the
// end: inserting one earlier would shift the ids of all that follow it.
constexpr Text TutorialSequenceOrder[] = {
    "TUTORIAL_FIRSTPLAY", "TUTORIAL_FIRSTCHOICE", "TUTORIAL_FIRSTCLEAR",   "TUTORIAL_LEVEL3", "TUTORIAL_LEVEL4",
    "TUTORIAL_LEVEL5",    "TUTORIAL_LEVEL15",     "TUTORIAL_LEVEL30",      "TUTORIAL_TOWER",  "TUTORIAL_HERO",
    "TUTORIAL_DOMESKIN",  "TUTORIAL_CORESKIN",    "TUTORIAL_CHARACTERSKIN"};

// The result is a view of one of the two arguments, so the chosen text must outlive its use.
Text OrElse(Text text, Text fallback) {
    return text.empty() ? fallback : text;
}

Text OnOff(bool isOn) {
    return isOn ? "on" : "off";
}

// Stage types count from 1 while the labels count from 0: type 2 gives "1_Elite" and type 4 gives
// "3_ShieldDungeon". Numbers outside 1 to 4 are reported as "0_Normal" instead of reading past the
// table.
Text DifficultyStr(int stageType) {
    constexpr Text kByStageType[] = {"0_Normal", "1_Elite", "2_EquipDungeon", "3_ShieldDungeon"};
    return kByStageType[stageType >= 1 && stageType <= std::ssize(kByStageType) ? stageType - 1 : 0];
}

// The two constants keep this spelling equal to the one that AD_REWARD_EVENT compares with. Other
// kinds go out under the enumerator's own name.
std::string AdTypeStr(platform::AdKind kind) {
    if (kind == platform::AdKind::rewarded) return std::string(LogManager::AD_TYPE_REWARDED);
    return kind == platform::AdKind::interstitial ? std::string(LogManager::AD_TYPE_INTERSTITIAL)
                                                  : base::EnumName(kind);
}

// Joins the events of one attempt: uid "u7", stage 3 and try 2 give "u7;3;2". The start, the
// choices and the end of a battle share an id only if the same try number is passed for all of
// them.
std::string BuildStageIdString(int stage, int tryCount) {
    return base::Format("{0};{1};{2}", player_facts::Uid(), stage, tryCount);
}

// Names a stored preference, such as "TryCount_3_2" for stage 3 at difficulty 2. A changed format
// would no longer find the counts already stored on devices.
std::string TryCountKey(int stage, int difficulty) {
    return base::Format("TryCount_{0}_{1}", stage, difficulty);
}

/// Only the opening of a product's popup says why it was shown; the later events leave "context" out.
void ReportPurchaseStep(Text name, Json parameters, const LogManager::PurchaseContext& context) {
    context.Fill(parameters);
    // Fill has just written this key, so the removal has to come after it. INAPP_POPUP_OPEN calls
    // Fill directly and so keeps the key.
    parameters.Remove("context");
    LogManager::ReportCustom(name, std::move(parameters));
}

// Amount and balance travel as text here, whereas ItemChange sends the same keys as numbers. An
// empty detail is passed on as it is; the soft currency events put in their own fallback before
// they call this.
Parameters CurrencyChange(int64_t amount, int64_t property, Text at, Text atDetail, Text type) {
    return {{"amount", to_string(amount)},
            {"property", to_string(property)},
            {"at", at},
            {"at_detail", atDetail},
            {"type", type}};
}

// An empty detail repeats the place itself, so "at_detail" is blank only when "at" is blank too.
Parameters ItemChange(int64_t amount, int64_t property, Text at, Text atDetail, Text type, Text id) {
    return {{"amount", amount}, {"property", property}, {"at", at}, {"at_detail", OrElse(atDetail, at)}, {"type", type},
            {"id", id}};
}

}  // namespace

// Each argument falls back on its own: PurchaseContext("popup") gives "popup", "default", "click"
// and "shop_browse". The members are strings of their own, so the views passed in need not outlive
// the constructor.
LogManager::PurchaseContext::PurchaseContext(Text atLoc, Text atDetail, Text trigger, Text context)
    : AtLoc(OrElse(atLoc, AT_LOC_SHOP)),
      AtDetail(OrElse(atDetail, DEFAULT_DETAIL)),
      Trigger(OrElse(trigger, TRIGGER_CLICK)),
      Context(OrElse(context, CONTEXT_SHOP_BROWSE)) {}

void LogManager::PurchaseContext::Fill(Json& parameters) const {
    parameters.Set("at_loc", AtLoc);
    parameters.Set("at_detail", AtDetail);
    parameters.Set("trigger", Trigger);
    parameters.Set("context", Context);
}

// Counts whole days of 86,400 seconds, not calendar dates: 200,000 seconds since the previous time
// give 2. An unset previous time gives 0, and so does one that lies in the future, for instance
// after the clock was moved back.
void LogManager::LOGIN(Text loginType) {
    constexpr int64_t kSecondsPerDay = 86'400;
    const int64_t daysSince =
        PrevLoginTimeSec >= 1
            ? std::max<int64_t>(
                  0, (framework::TimeSystem::Inst()->CurrentUnixTimestamp() - PrevLoginTimeSec) / kSecondsPerDay)
            : 0;
    ReportCustom("LOGIN", Parameters{{"login_type", loginType},
                                     {"login_method", player_facts::LoginMethodStr()},
                                     {"is_first_login", player_facts::IsFirstSession()},
                                     {"days_since_last_login", daysSince},
                                     {"push_type", "default"},
                                     {"language_setting", player_facts::LanguageSettingStr()},
                                     {"push_setting", OnOff(player_facts::IsPushAllowed())},
                                     {"sound_setting", OnOff(player_facts::IsAnySoundOn())}});
}

// Has no parameters of its own; what it carries is the common set that ReportCustom adds once the
// save is ready.
void LogManager::STATE_INFO() {
    ReportCustom("state_info");
}

// An empty result means that no step was ever reported, which must stay distinct from 0, the
// number of GameStart. The preference is read into the cache once; while the key is missing, each
// call looks for it again.
std::optional<int> LogManager::AppEventProgress() {
    if (!_cachedAppEventProgress && platform::Prefs().HasKey(PROGRESS_PREF_KEY)) {
        _cachedAppEventProgress = platform::Prefs().GetInt(PROGRESS_PREF_KEY);
    }
    return _cachedAppEventProgress;
}

// Keeps only the highest step reached. If 2 is stored and 5 arrives, 5 is reported and stored, and
// 3 and 4 can no longer be reported on this installation. The enumerators' numbers are both stored
// and sent, so their order must not change.
void LogManager::PROGRESS(Step step) {
    const int number = static_cast<int>(step);
    // An empty optional compares as less than any number, so even step 0 gets through on a new
    // installation.
    if (AppEventProgress() >= number) return;
    ReportCustom("PROGRESS", Parameters{{"step", number}, {"isFirstPlay", player_facts::IsFirstSession()}});
    // The cache and the preference are updated together, since later calls in this run look only
    // at the cache.
    _cachedAppEventProgress = number;
    platform::Prefs().SetInt(PROGRESS_PREF_KEY, number);
}

void LogManager::ProgressOnStageEnter(int stage, bool isNormalStage) {
    constexpr Step kFirstStages[] = {Step::Stage1_Enter, Step::Stage2_Enter, Step::Stage3_Enter, Step::Stage4_Enter,
                                     Step::Stage5_Enter};
    if (!isNormalStage) return;
    // The table starts at stage 1, hence the shift: stage 3 reads index 2, Stage3_Enter.
    if (stage >= 1 && stage <= std::ssize(kFirstStages)) PROGRESS(kFirstStages[stage - 1]);
    // Stages 6 to 9 report nothing. Every stage from 10 on asks for the same step, and PROGRESS
    // drops the repeats.
    if (stage >= 10) PROGRESS(Step::Stage10_Enter);
}

void LogManager::ProgressOnStageClear(int stage, bool isNormalStage) {
    if (!isNormalStage) return;
    if (stage == 1) PROGRESS(Step::Stage1_Clear);
    if (stage == 2) PROGRESS(Step::Stage2_Clear);
}

// The last wave has to be passed on before the stage's clear. Stage1_Wave10Clear is step 4 and
// Stage1_Clear is step 5, so in the opposite order PROGRESS would drop the wave.
void LogManager::ProgressOnWaveClear(int stage, int clearedWave, bool isNormalStage) {
    if (!isNormalStage) return;
    if (stage == 1 && clearedWave == 1) PROGRESS(Step::Stage1_Wave1Clear);
    if (stage == 1 && clearedWave == 10) PROGRESS(Step::Stage1_Wave10Clear);
    if (stage == 2 && clearedWave == 10) PROGRESS(Step::Stage2_Wave10Clear);
}

void LogManager::GUIDE_QUEST(int guideId) {
    ReportCustom("GUIDE_QUEST", Parameters{{"guide_id", to_string(guideId)}});
}

// Gives each listed sequence a block of a hundred ids: "TUTORIAL_FIRSTCHOICE" is second in the
// list, so its step 3 becomes 2 * 100 + 3 = 203. Steps are clamped to 0 to 99 to stay inside their
// block, which makes step 120 share the id of step 99.
int LogManager::BuildTutorialId(Text sequenceName, int stepIndex) {
    constexpr int kStepsPerSequence = 100;
    const int step = std::clamp(stepIndex, 0, kStepsPerSequence - 1);
    const Text* found = std::ranges::find(TutorialSequenceOrder, sequenceName);
    if (found == std::end(TutorialSequenceOrder)) {
        framework::kiv::LogErrorFormat("[LogManager] TutorialSequenceOrder 미등재 시퀀스: {0}", sequenceName);
        // Listed sequences start at 100, so the bare step of an unlisted one cannot collide with
        // their ids. Unlisted sequences do share ids with each other, and only "sequence" tells
        // them apart.
        return step;
    }
    return static_cast<int>(found - TutorialSequenceOrder + 1) * kStepsPerSequence + step;
}

// The step index is sent without the clamp that the id applies: step 120 of the first sequence
// goes out with id "199" and step index "120".
void LogManager::TUTORIAL(Text sequenceName, int stepIndex) {
    ReportCustom("TUTORIAL", Parameters{{"Tutorial_id", to_string(BuildTutorialId(sequenceName, stepIndex))},
                                        {"sequence", sequenceName},
                                        {"step_index", to_string(stepIndex)}});
}

void LogManager::ACCOUNT_DELETE(bool confirmed) {
    ReportCustom("account_delete", Parameters{{"confirmed", confirmed}});
}

void LogManager::ACCOUNT_LINK(Text socialType, Text result, Text failReason) {
    ReportCustom(
        "account_link",
        Parameters{{"social_type", socialType}, {"result", result}, {"fail_reason", OrElse(failReason, "none")}});
}

void LogManager::PLAY_COUNT() {
    ReportCustom("play_count");
}

// Keeps two counts. The total is stored per stage and difficulty and survives a restart; the
// session's count lives in this manager and starts from zero for each stage. With 4 stored for
// stage 3 at difficulty 2, this sends and stores 5.
void LogManager::STAGE_START(int stage, int difficulty) {
    const std::string key = TryCountKey(stage, difficulty);
    // Kept in a member as well, so that CurrentTryCount can give the later events of the battle
    // the number used in this one's stage id.
    _currentTryCount = platform::Prefs().GetInt(key) + 1;
    platform::Prefs().SetInt(key, _currentTryCount);
    ReportCustom("STAGE_START", Parameters{{"stage", to_string(stage)},
                                           {"difficulty", DifficultyStr(difficulty)},
                                           {"stage_id", BuildStageIdString(stage, _currentTryCount)},
                                           {"total_try_count", to_string(_currentTryCount)},
                                           {"try_count_in_a_session", to_string(++_sessionTryCount[stage])}});
}

// The try count comes from the caller, not from the manager's current one. It must be the count
// that STAGE_START issued, or the stage id built here will not match that event's.
void LogManager::STAGE_END(const StageEnd& end) {
    ReportCustom("STAGE_END", Parameters{{"stage", to_string(end.stage)},
                                         {"difficulty", DifficultyStr(end.difficulty)},
                                         {"total_try_count", to_string(end.totalTryCount)},
                                         {"stage_id", BuildStageIdString(end.stage, end.totalTryCount)},
                                         {"result", end.result},
                                         {"rank", to_string(end.rank)},
                                         {"playtime_in_seconds", to_string(end.playtimeSeconds)},
                                         {"init_wave", to_string(end.initWave)},
                                         {"result_wave", to_string(end.resultWave)},
                                         {"max_hp", to_string(end.maxHp)},
                                         {"left_hp", to_string(end.leftHp)},
                                         {"skill_get", end.skillGet},
                                         {"ability_get", end.abilityGet},
                                         {"stage_battle_time", to_string(end.battleTimeSeconds)}});
}

// The try number serves twice, as a parameter and inside the stage id, so a wrong one also
// detaches the choice from its battle.
void LogManager::INGAME_CHOICE(int stage, int tryCount, Text wave, Text choiceSkill, Text choiceList, Text skillGet,
                               Text abilityGet, Text result) {
    ReportCustom("INGAME_CHOICE", Parameters{{"stage", to_string(stage)},
                                             {"stage_id", BuildStageIdString(stage, tryCount)},
                                             {"try_count", to_string(tryCount)},
                                             {"wave", wave},
                                             {"choice_skill", choiceSkill},
                                             {"choice_list", choiceList},
                                             {"skill_get", skillGet},
                                             {"ability_get", abilityGet},
                                             {"result", result}});
}

// The counter separates two attempts on one product within the same second, and the time separates
// runs of the game, as the counter starts again with the manager. Each call gives a new id, so the
// caller must keep it and pass the same one to the attempt and to its success or failure.
std::string LogManager::IssueAttemptId(Text shopId) {
    return base::Format("{0};{1};{2};{3}", player_facts::Uid(), shopId,
                        framework::TimeSystem::Inst()->CurrentUnixTimestamp(), ++_attemptSeq);
}

// Calls Fill itself instead of going through ReportPurchaseStep, because this is the event that
// keeps "context".
void LogManager::INAPP_POPUP_OPEN(Text shopId, Text popupId, const PurchaseContext& context) {
    Json parameters = Parameters{{"shop_id", shopId}, {"popup_id", popupId}};
    context.Fill(parameters);
    ReportCustom("inapp_popup_open", std::move(parameters));
}

void LogManager::INAPP_POPUP_CLOSE(Text shopId, int purchase, int64_t durationMs, const PurchaseContext& context) {
    ReportPurchaseStep("inapp_popup_close",
                       Parameters{{"shop_id", shopId}, {"purchase", purchase}, {"duration_ms", durationMs}}, context);
}

void LogManager::INAPP_PURCHASE_ATTEMPT(Text shopId, Text attemptId, const PurchaseContext& context) {
    ReportPurchaseStep("inapp_purchase_attempt", Parameters{{"shop_id", shopId}, {"attempt_id", attemptId}}, context);
}

// An empty place is taken from the purchase context, whose constructor has already replaced a
// blank location: with a default context, "at" becomes "shop". Both prices are sent as numbers.
void LogManager::INAPP_PURCHASE_SUCCESS(Text shopId, double price, double localPrice, Text currency, Text orderId,
                                        Text attemptId, Text at, const PurchaseContext& context) {
    ReportPurchaseStep("inapp_purchase_success",
                       Parameters{{"price", price},
                                  {"local_price", localPrice},
                                  {"currency", currency},
                                  {"order_id", orderId},
                                  {"shop_id", shopId},
                                  {"attempt_id", attemptId},
                                  {"at", OrElse(at, context.AtLoc)}},
                       context);
}

void LogManager::INAPP_PURCHASE_FAILED(Text shopId, Text reason, Text failMessage, Text orderId, Text attemptId,
                                       const PurchaseContext& context) {
    ReportPurchaseStep("inapp_purchase_failed",
                       Parameters{{"reason", reason},
                                  {"fail_message", failMessage},
                                  {"order_id", orderId},
                                  {"shop_id", shopId},
                                  {"attempt_id", attemptId}},
                       context);
}

void LogManager::PASS_PURCHASE(int passId, Text track) {
    ReportCustom("PASS_PURCHASE", Parameters{{"pass_id", to_string(passId)}, {"track", track}});
}

void LogManager::PASS_REWARD_CLAIM(int passId, Text track, int level, Text reward, Text remainingPrize) {
    ReportCustom("PASS_REWARD_CLAIM", Parameters{{"pass_id", to_string(passId)},
                                                 {"track", track},
                                                 {"level", to_string(level)},
                                                 {"reward", reward},
                                                 {"remaining_prize", remainingPrize}});
}

// Takes the balance ready-made in "property", unlike the soft currency events below, which take
// the balance before the change and work out the rest.
void LogManager::HARD_CURRENCY_EARNED(int64_t amount, int64_t property, Text at, Text atDetail, Text type) {
    ReportCustom("HARD_CURRENCY_EARNED", CurrencyChange(amount, property, at, atDetail, type));
}

void LogManager::HARD_CURRENCY_SPENT(int64_t amount, int64_t property, Text at, Text atDetail, Text type) {
    ReportCustom("HARD_CURRENCY_SPENT", CurrencyChange(amount, property, at, atDetail, type));
}

void LogManager::SOFT_CURRENCY_EARNED(int64_t amount, int64_t before, Text at, Text atDetail, Text type) {
    int64_t after = 0;
    // A sum too large for 64 bits is reported as the largest value, since signed overflow would be
    // undefined. Normally 500 before and 200 earned report "700".
    if (__builtin_add_overflow(before, amount, &after)) after = std::numeric_limits<int64_t>::max();
    ReportCustom("SOFT_CURRENCY_EARNED", CurrencyChange(amount, after, at, OrElse(atDetail, at), type));
}

// The amount is passed as a positive number and subtracted here: 500 before and 200 spent report
// "300".
void LogManager::SOFT_CURRENCY_SPENT(int64_t amount, int64_t before, Text at, Text atDetail, Text type) {
    ReportCustom("SOFT_CURRENCY_SPENT", CurrencyChange(amount, before - amount, at, OrElse(atDetail, at), type));
}

void LogManager::INGAME_ITEM_EARNED(int64_t amount, int64_t property, Text at, Text atDetail, Text type, Text id) {
    ReportCustom("INGAME_ITEM_EARNED", ItemChange(amount, property, at, atDetail, type, id));
}

void LogManager::INGAME_ITEM_USED(int64_t amount, int64_t property, Text at, Text atDetail, Text type, Text id) {
    ReportCustom("INGAME_ITEM_USED", ItemChange(amount, property, at, atDetail, type, id));
}

// The amount the player has is read during the call, so this has to run before anything changes
// the balance. Both it and the need are sent as numbers.
void LogManager::CURRENCY_SHORTFALL(eItem item, int64_t need, Text at) {
    ReportCustom(
        "CURRENCY_SHORTFALL",
        Parameters{
            {"type", base::EnumName(item)}, {"need", need}, {"have", player_facts::CurrencyAmount(item)}, {"at", at}});
}

// A missing level, grade or id is sent as "0", so the keys are present with a value in every such
// event. The three quantities stay numbers.
void LogManager::GACHA_REWARD_EARNED(Text at, Text atLevel, Text type, Text grade, Text id, int64_t amount,
                                     int64_t count, int64_t cumulativeCount) {
    ReportCustom("GACHA_REWARD_EARNED", Parameters{{"at", at},
                                                   {"at_level", OrElse(atLevel, "0")},
                                                   {"type", type},
                                                   {"grade", OrElse(grade, "0")},
                                                   {"id", OrElse(id, "0")},
                                                   {"amount", amount},
                                                   {"count", count},
                                                   {"cum_count", cumulativeCount}});
}

// The amount is already text when it arrives, while ENERGY_USED takes a number and converts it. In
// both events the values reach the services as text.
void LogManager::ENERGY_EARNED(Text amount, Text property, int64_t propertyResult, int64_t freeTime,
                               int64_t freeTimeResult, Text at, Text type) {
    ReportCustom("ENERGY_EARNED", Parameters{{"amount", amount},
                                             {"property", property},
                                             {"property_result", to_string(propertyResult)},
                                             {"free_time", to_string(freeTime)},
                                             {"free_time_result", to_string(freeTimeResult)},
                                             {"at", at},
                                             {"type", type}});
}

void LogManager::ENERGY_USED(int64_t amount, Text property, int64_t propertyResult, int64_t freeTimeRemain, Text at,
                             Text type) {
    ReportCustom("ENERGY_USED", Parameters{{"amount", to_string(amount)},
                                           {"property", property},
                                           {"property_result", to_string(propertyResult)},
                                           {"free_time_remain", to_string(freeTimeRemain)},
                                           {"at", at},
                                           {"type", type}});
}

void LogManager::AD_START_EVENT(Text adType, Text at) {
    ReportCustom("ad_start", Parameters{{"ad_type", adType}, {"at", at}});
}

void LogManager::AD_REWARD_EVENT(Text adType, Text at, Text reward, Text rewardAmount) {
    Parameters parameters{
        {"ad_type", adType}, {"at", at}, {"reward", OrElse(reward, "None")}, {"reward_amount", rewardAmount}};
    // Only the exact text of AD_TYPE_REWARDED counts. For other types the key is absent rather
    // than zero, and the player's count is left alone.
    if (adType == AD_TYPE_REWARDED) parameters.emplace_back("at_cumulative_count", player_facts::CountAdReward(at));
    ReportCustom("ad_reward", std::move(parameters));
}

void LogManager::AD_FAIL_EVENT(Text adType, Text at, Text failReason) {
    ReportCustom("ad_fail", Parameters{{"ad_type", adType}, {"at", at}, {"fail_reason", failReason}});
}

// Does two things with one payment: it sends the event and adds the revenue to the user's running
// total. Calling it twice for the same impression would therefore inflate the total as well as the
// events.
void LogManager::ReportAdRevenue(Text adUnitId, platform::AdKind kind, const platform::AdInfo& info) {
    ReportCustom("ad_revenue_paid", Parameters{{"ad_revenue", info.Revenue},
                                               {"ad_type", AdTypeStr(kind)},
                                               {"ad_network", info.NetworkName},
                                               {"ad_unit_id", adUnitId},
                                               {"ad_placement", info.Placement}});
    UserPropertyAdd("total_ad_revenue", info.Revenue);
}

// The placement goes out as "at", like in the other ad events, whereas the revenue event names it
// "ad_placement".
void LogManager::ReportAdClick(platform::AdKind kind, const platform::AdInfo& info) {
    ReportCustom("ad_click", Parameters{{"ad_type", AdTypeStr(kind)}, {"at", info.Placement}});
}

}  // namespace game
