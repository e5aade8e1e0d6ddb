// The mailbox. Mail lives on the server; the game keeps the list as it last saw it, and in the save a receipt for each
// mail whose rewards it has granted.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "api/driftmark_post_client.h"
#include "game/save/registered_manager.h"

namespace game {

class PlayerPost;
class RewardBundle;
enum class eItem;
enum class eLanguage;

class PostSystem final : public RegisteredManager<PostSystem> {
public:
    /// Shared, so that a screen that holds one sees its status change. Every test of a null one is false.
    using Mail = std::shared_ptr<api::DriftmarkPostListItem>;

    /// A failure keeps the old list.
    engine::Task<bool> RefreshListAsync();
    engine::Task<> RefreshUnreadCountAsync();
    engine::Task<> ReadAsync(int64_t postId);
    /// Grants, saves and shows the rewards. True when the mail counts as claimed.
    engine::Task<bool> ClaimAsync(int64_t postId);
    /// Without ids, every mail that has rewards waiting.
    engine::Task<> ClaimAllAsync(std::vector<int64_t> postIds = {});

    Mail FindPostPublic(int64_t postId) const;
    /// 0 until the list has been loaded.
    int UnreadCount() const { return _unreadCount; }

    static bool IsNew(const Mail& mail);
    static bool IsRead(const Mail& mail);
    static bool IsRewarded(const Mail& mail);
    static bool IsInvalidated(const Mail& mail);
    static bool IsRewardable(const Mail& mail);
    static bool HasReward(const Mail& mail);
    /// None for an item that this game does not have.
    static std::optional<eItem> TryGetRewardType(const api::DriftmarkPostRewardResponse& reward);

    static std::string GetTitle(const Mail& mail);
    static std::string GetMessage(const Mail& mail);
    static std::string_view ToServerLanguageCode(eLanguage language);

    std::vector<Mail> Posts;

private:
    static PlayerPost& PlayerPostData();

    void OnInitialize() override { Reset(); }
    void OnDispose() override { Reset(); }
    void Reset();
    void UpdateUnreadCountFromCache();
    engine::Task<bool> ClaimInternalAsync(int64_t postId, RewardBundle* bundle);
    engine::Task<> SaveAndShow(RewardBundle bundle, std::string saveFailureLine);

    int _unreadCount = 0;
};

/// A mail's dates, which are ISO 8601 texts. They are compared with the device's clock, not the game's.
namespace PostTimeUtil {

std::optional<base::DateTime> ParseUtc(const std::optional<std::string>& text);
// Both are empty for a date that does not parse.
std::string FormatExpire(const std::optional<std::string>& expiredAt);
std::string FormatCreate(const std::optional<std::string>& createdAt);
bool IsExpired(const std::optional<std::string>& expiredAt);

}  // namespace PostTimeUtil
}  // namespace game
