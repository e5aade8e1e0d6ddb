/*
 * Keeps a local copy of the player's mailbox and claims the rewards in it. A refresh replaces the
 * list and recounts the unread mails for the badge. A claim asks the server first, then adds the
 * items and a receipt to the save, and marks the cached mail; SaveAndShow then stores the save and
 * shows the items. A mail counts as rewarded by its status or by its receipt, so the receipt still
 * holds when a fresh list brings an older status. The time helpers at the end word the dates of a
 * mail against the current time.
 */
#include "game/social/post_system.h"

#include <algorithm>

#include "base/strings.h"
#include "framework/utils/kiv.h"
#include "game/economy/items/item_system.h"
#include "game/gamedata/item_id.h"
#include "game/gamedata/language_manager.h"
#include "game/gamedata/localize.h"
#include "game/gamedata/spec_extension.h"
#include "game/helpers/facade.h"
#include "game/save/lookup.h"
#include "game/save/notices.h"
#include "game/save/pd_manager.h"
#include "game/save/player_post.h"
#include "game/session/net_client_manager.h"

namespace game {
namespace {

using api::PostStatus;
using framework::kiv;

/// None when any line is not a positive amount of a known item.
std::optional<std::vector<ItemAmount>> TryCollectRewards(std::span<const api::DriftmarkPostRewardResponse> lines) {
    // No lines give an empty vector, which is a success, so a mail without rewards is not mistaken
    // for a bad one.
    std::vector<ItemAmount> rewards;
    for (const api::DriftmarkPostRewardResponse& line : lines) {
        const std::optional<eItem> type = PostSystem::TryGetRewardType(line);
        if (!type || line.Count <= 0) {
            kiv::LogErrorFormat("[PostSystem] invalid post reward. itemId:{0}, count:{1}", line.ItemId, line.Count);
            return std::nullopt;
        }
        rewards.push_back({*type, line.Count});
    }
    return rewards;
}

/// In the game's language, or else in English, or else in whatever there is.
const api::PostContentText* FindLocalizedContent(const api::DriftmarkPostListItem& mail) {
    if (!mail.LocalizedContent || mail.LocalizedContent->empty()) return nullptr;
    const std::string_view wanted = PostSystem::ToServerLanguageCode(LanguageManager::Inst()->language);
    // The first text is the starting fallback and English replaces it. For Japanese, a list of fr,
    // en gives en, and a list of fr, de gives fr.
    const api::PostContentText* fallback = &mail.LocalizedContent->front();
    for (const api::PostContentText& content : *mail.LocalizedContent) {
        if (base::EqualsIgnoreCase(content.Language, wanted)) return &content;
        if (base::EqualsIgnoreCase(content.Language, "en")) fallback = &content;
    }
    return fallback;
}

// The two member pointers choose between title and message, so both follow the same path: the
// game's own text for a key first, then the text that came with the mail.
std::string TextOf(const PostSystem::Mail& mail, std::string api::PostContentLangKey::* key,
                   std::string api::PostContentText::* text) {
    if (!mail) return "";
    // An empty key counts as no key, and the mail's own text is used instead.
    if (mail->ContentLangKey && !(*mail->ContentLangKey.*key).empty()) return Localize(*mail->ContentLangKey.*key);
    const api::PostContentText* content = FindLocalizedContent(*mail);
    return content ? content->*text : "";
}

// A null mail has no status, so the checks built on this accept null and answer false.
bool HasStatus(const PostSystem::Mail& mail, PostStatus status) {
    return mail && mail->PostStatus == status;
}

}  // namespace

Ref<PostSystem> Facade::Post() {
    return PostSystem::Inst();
}

PlayerPost& PostSystem::PlayerPostData() {
    return *PDManager::Data().Post;
}

void PostSystem::Reset() {
    Posts.clear();
    _unreadCount = 0;
}

engine::Task<bool> PostSystem::RefreshListAsync() {
    const auto list = co_await NetClientManager::Instance().LoadDriftmarkPostListAsync();
    // Leaves the old list and count in place.
    if (!list) co_return false;
    Posts.clear();
    // These are new objects. A Mail that someone kept from before the refresh is no longer the one
    // in the list, and marking it does not change the list.
    for (const auto& mail : list->Items) Posts.push_back(std::make_shared<api::DriftmarkPostListItem>(mail));
    UpdateUnreadCountFromCache();
    co_return true;
}

engine::Task<> PostSystem::RefreshUnreadCountAsync() {
    // On success the list refresh has already counted and asked for the badge. On failure the
    // count is cleared, although the cached mails stay.
    if (co_await RefreshListAsync()) co_return;
    _unreadCount = 0;
    RequestBadgeCheck(eRedDotFlag::POST);
}

void PostSystem::UpdateUnreadCountFromCache() {
    // The receipt is looked at too, so a claimed mail that the server still lists as new is not
    // counted.
    const auto isUnread = [](const Mail& mail) { return IsNew(mail) && !IsRewarded(mail); };
    _unreadCount = static_cast<int>(std::count_if(Posts.begin(), Posts.end(), isUnread));
    RequestBadgeCheck(eRedDotFlag::POST);
}

engine::Task<> PostSystem::ReadAsync(int64_t postId) {
    if (!co_await NetClientManager::Instance().ReadPostAsync(postId)) co_return;
    // Looked up after the wait, because a refresh may have replaced the list meanwhile. The test
    // for New keeps a mail that was claimed in that time from falling back to Read.
    if (const Mail mail = FindPostPublic(postId); IsNew(mail)) {
        mail->PostStatus = PostStatus::Read;
        UpdateUnreadCountFromCache();
    }
}

engine::Task<bool> PostSystem::ClaimAsync(int64_t postId) {
    RewardBundle bundle;
    if (!co_await ClaimInternalAsync(postId, &bundle)) co_return false;
    co_await SaveAndShow(bundle, base::Format("[PostSystem] save failed after claim. postId:{0}", postId));
    co_return true;
}

engine::Task<> PostSystem::ClaimAllAsync(std::vector<int64_t> postIds) {
    // An empty list of ids means every mail that can be claimed now. The ids are gathered before
    // the first wait, since the list may be replaced while the claims run.
    if (postIds.empty()) {
        for (const Mail& mail : Posts) {
            if (IsRewardable(mail)) postIds.push_back(mail->Id);
        }
    }
    RewardBundle bundle;
    bool isAnyClaimed = false;
    for (const int64_t postId : postIds) {
        // Claims run one after another, and one that fails does not stop the rest. They share one
        // bundle, so there is a single save and a single reward screen.
        if (co_await ClaimInternalAsync(postId, &bundle)) isAnyClaimed = true;
    }
    if (isAnyClaimed) co_await SaveAndShow(bundle, "[PostSystem] save failed after claim all.");
}

engine::Task<bool> PostSystem::ClaimInternalAsync(int64_t postId, RewardBundle* bundle) {
    const Mail mail = FindPostPublic(postId);
    // With a receipt the server is not asked and nothing is added to the bundle, but the claim
    // still succeeds and the mail is marked below.
    if (!PlayerPostData().HasClaimReceipt(postId)) {
        // The server hands the rewards out once, so a mail that cannot be granted must not be claimed.
        if (mail && !TryCollectRewards(mail->Rewards)) co_return false;
        const auto claim = co_await NetClientManager::Instance().ClaimDriftmarkPostRewardAsync(postId);
        // The server's answer decides what is granted; the cached mail served just for the check
        // before.
        const auto rewards = claim ? TryCollectRewards(claim->Rewards) : std::nullopt;
        if (!rewards) co_return false;
        for (const auto& [type, amount] : *rewards)
            ItemSystem::Add(type, amount, "post", std::to_string(postId), bundle);
        // Follows the additions with no wait between them, so that items and receipt go into the
        // same save. Without it, a later claim of this mail would ask the server again.
        PlayerPostData().MarkClaimReceipt(postId);
    }
    // If the list was replaced during the wait, this marks the old object; the new one still
    // counts as rewarded through the receipt.
    if (mail) mail->PostStatus = PostStatus::Rewarded;
    co_return true;
}

engine::Task<> PostSystem::SaveAndShow(RewardBundle bundle, std::string saveFailureLine) {
    UpdateUnreadCountFromCache();
    // A failed save is logged and no more. The items are already in the player's data, so they are
    // shown either way.
    if (!co_await PDManager::SaveImmediately()) kiv::LogError(saveFailureLine);
    ItemSystem::ShowReward(bundle);
}

// Callers take an empty result to mean that the mail is not in the cached list.
PostSystem::Mail PostSystem::FindPostPublic(int64_t postId) const {
    return FindBy(Posts, &api::DriftmarkPostListItem::Id, postId);
}

bool PostSystem::IsNew(const Mail& mail) {
    return HasStatus(mail, PostStatus::New);
}

bool PostSystem::IsRead(const Mail& mail) {
    return HasStatus(mail, PostStatus::Read);
}

bool PostSystem::IsRewarded(const Mail& mail) {
    return HasStatus(mail, PostStatus::Rewarded) || (mail && PlayerPostData().HasClaimReceipt(mail->Id));
}

bool PostSystem::IsInvalidated(const Mail& mail) {
    return HasStatus(mail, PostStatus::Invalidated);
}

// Whether the mail was read does not matter: New and Read pass alike.
bool PostSystem::IsRewardable(const Mail& mail) {
    return HasReward(mail) && !IsInvalidated(mail) && !IsRewarded(mail);
}

bool PostSystem::HasReward(const Mail& mail) {
    return mail && !mail->Rewards.empty();
}

std::optional<eItem> PostSystem::TryGetRewardType(const api::DriftmarkPostRewardResponse& reward) {
    const auto type = base::ParseEnumOrNumber<eItem>(reward.ItemId, base::EnumCase::Ignore);
    // A number may parse without naming an item that the game data has, so the row must exist too.
    return type && SpecExtension::Get(*type) ? type : std::nullopt;
}

std::string PostSystem::GetTitle(const Mail& mail) {
    return TextOf(mail, &api::PostContentLangKey::TitleKey, &api::PostContentText::Title);
}

std::string PostSystem::GetMessage(const Mail& mail) {
    return TextOf(mail, &api::PostContentLangKey::ContentKey, &api::PostContentText::Message);
}

// The game's codes differ from the server's in places: kr is sent as ko and jp as ja. A language
// without a case gets English.
std::string_view PostSystem::ToServerLanguageCode(eLanguage language) {
    switch (language) {
        case eLanguage::kr: return "ko";
        case eLanguage::cn_t: return "zh-TW";
        case eLanguage::jp: return "ja";
        case eLanguage::de: return "de";
        case eLanguage::ru: return "ru";
        case eLanguage::es: return "es";
        case eLanguage::pt: return "pt";
        case eLanguage::fr: return "fr";
        default: return "en";
    }
}

namespace PostTimeUtil {
namespace {

// Positive while the date lies ahead, negative once it has passed, and none when the text is
// missing or does not parse.
std::optional<base::TimeSpan> TimeUntil(const std::optional<std::string>& text) {
    const std::optional<base::DateTime> date = ParseUtc(text);
    if (!date) return std::nullopt;
    return *date - base::DateTime::FromUnixMilliseconds(Time::UnixMilliseconds());
}

std::string FormatTimeUntil(const std::optional<std::string>& text, std::string_view pastKey,
                            std::string_view futureKey) {
    const std::optional<base::TimeSpan> left = TimeUntil(text);
    if (!left) return "";
    // Exactly zero counts as past. With two hours left, the future text is filled with that span;
    // the past text takes no span.
    return *left > base::TimeSpan::Zero() ? Localize(futureKey, Localize(*left)) : Localize(pastKey);
}

}  // namespace

std::optional<base::DateTime> ParseUtc(const std::optional<std::string>& text) {
    return text ? base::DateTime::Parse(*text, base::DateTimeKind::Utc) : std::nullopt;
}

std::string FormatExpire(const std::optional<std::string>& expiredAt) {
    return FormatTimeUntil(expiredAt, "UI_POST_EXPIRED", "UI_POST_EXPIRE_IN");
}

// A creation date can lie ahead when the clock here runs behind the one that stamped the mail,
// hence a text for that case.
std::string FormatCreate(const std::optional<std::string>& createdAt) {
    return FormatTimeUntil(createdAt, "UI_POST_CREATED", "UI_POST_CREATED_IN");
}

bool IsExpired(const std::optional<std::string>& expiredAt) {
    const std::optional<base::TimeSpan> left = TimeUntil(expiredAt);
    // A mail without a readable date does not expire. Zero left is expired, in step with the text
    // from FormatExpire.
    return left && *left <= base::TimeSpan::Zero();
}

}  // namespace PostTimeUtil
}  // namespace game
