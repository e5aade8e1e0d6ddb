// The game's one facade over the server: the boot handshake, the login and the account, levels, the save, mail,
// leaderboards and purchases.
//
// No operation throws because the server or the network failed. It logs, shows the network-error popup unless it says
// otherwise, and returns its failure value; between a shutdown and the next boot it returns that value at once.
// This header only names the records. Include the header of those that you read, from api/.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/http/api_result.h"
#include "backend/http/net_client_manager_base.h"
#include "base/bytes.h"
#include "base/ordered_map.h"
#include "engine/async/event.h"
#include "engine/async/task.h"
#include "framework/pattern/static.h"

namespace api {
enum class AuthPlatform;
class AuthClient;
class Driftmark_LikeClient;
class Driftmark_PostClient;
class LeaderboardClient;
class LevelClient;
class LobbyClient;
class PlayerDataClient;
class PostClient;
class ShopClient;
class SpecClient;
struct AuthDataResponse;
struct AuthenticateResponse;
struct CheckVersionResponse;
struct DriftmarkPostClaimResponse;
struct DriftmarkPostListResponse;
struct LeaderboardEntryResponse;
struct LeaderboardListResponse;
struct PlayerDataListResponse;
struct ShopPurchaseIapResult;
}  // namespace api

namespace game {

class NetClientManager final : public backend::SingletonForTidewell<NetClientManager> {
public:
    static constexpr std::string_view PLAYER_PREFS_AUTH_KEY = "CachedAuthData";
    static constexpr std::string_view PLAYER_PREFS_LOGGED_OUT_KEY = "LoggedOutNewAccount";
    static constexpr std::string_view PLAYER_PREFS_DECLINED_SOCIAL_KEY = "DeclinedSocialAuthId";
    static constexpr int LEADERBOARD_LIST_LIMIT = 100;
    static constexpr int POST_LIST_LIMIT = 100;
    static constexpr backend::StoreMap CurrentStore = backend::StoreMap::GooglePlay;

    /// None when the call failed.
    template <class Response>
    using Answer = engine::Task<std::optional<Response>>;

    /// The game data as it was cached or received: a size-prefixed LZ4 block, or nothing.
    struct RelayGameSpec {
        int Version = 0;
        base::Bytes Data;
    };

    /// Who logs in. A guest's id is the only key to the account, so it is never logged.
    struct CachedAuthData {
        api::AuthPlatform AuthPlatform{};
        std::string AuthId;

        void Fields(base::FieldList& fields);
    };

    enum class eAuthLinkResult { Success, Conflict, Fail };

    static NetClientManager* Inst() { return &Instance(); }

    // What the last boot found. A restart keeps it until the next boot knows better.
    static int GameSpecVersion() { return Instance()._gameSpecVersion; }
    static int LanguageSpecVersion() { return Instance()._languageSpecVersion; }
    static int EtcSpecVersion() { return Instance()._etcSpecVersion; }
    static int64_t Uid() { return Instance()._uid; }
    static const std::string& PlayerId() { return Instance()._playerId; }
    static bool IsNewUser() { return Instance()._isNewUser; }

    static void ShowResponseError(const backend::ApiResult<>& apiResult);
    static void ShowExceptionError(const std::exception_ptr& exception);

    // The boot handshake: boot_handshake.cpp.

    /// Starts the backend client. Throws when it is started already.
    bool Initialize();
    /// True when the game may go on to load the player.
    engine::Task<bool> InitializeAsync();
    Answer<api::CheckVersionResponse> CheckVersionAsync();
    // Each announces the stored data, or the server's when that is newer and arrives intact.
    engine::Task<> CheckGameSpecData(int specVersion);
    engine::Task<> CheckLanguageSpecData(int version);
    engine::Task<> CheckEtcData(int version);

    // The identity and the account: account.cpp.

    /// There is no login screen: a new identity makes a new account.
    Answer<api::AuthenticateResponse> AuthenticateAsync();
    bool TryGetCachedAuthData();
    void SaveAuthCache(api::AuthPlatform authPlatform, std::string authId);
    /// The next boot makes a new guest.
    void ClearAuthCache();
    bool IsGuestAccount();
    static std::string GetGuestAuthId();
    static engine::Task<std::string> TrySignInSocialForBootAsync(api::AuthPlatform authPlatform);
    /// An empty id forgets the identity.
    void PrepareAuthOterAndLogOut(api::AuthPlatform authPlatform, std::string authId);
    static void LogOutAndGoSplash();

    static std::string_view SocialTypeStr(api::AuthPlatform platform);
    /// A conflict, which shows no popup, means that the identity belongs to another account.
    engine::Task<eAuthLinkResult> LinkPlatformAsync(api::AuthPlatform authPlatform, std::string authId,
                                                    bool showError = true);
    engine::Task<> TryAutoLinkSocialAsync();
    /// A failure leaves the session and the identity as they were.
    engine::Task<bool> SwitchToExistingAccountAsync(api::AuthPlatform authPlatform, std::string authId);
    engine::Task<std::vector<api::AuthDataResponse>> GetLinkedPlatformsAsync();
    engine::Task<bool> DeleteAccountAsync();

    // Levels and the save: stored_data.cpp.

    bool HasLevelClient() const { return Level != nullptr; }
    /// Brings `count` levels of the group up to date in the level cache.
    engine::Task<> CheckLevelDataRange(std::string group, std::string startLevelId, int count);
    engine::Task<> CheckLevelData(std::string group, std::string startLevelId, int count);
    // These answer from the cache or the shipped data, whichever is newer.
    static std::optional<std::string> GetLevelDataFromCache(std::string_view group, std::string_view levelId);
    static std::vector<std::string> GetAllLevelIdFromCache(std::string_view group);
    static int GetLevelVersionFromCache(std::string_view group, std::string_view levelId);

    Answer<api::PlayerDataListResponse> LoadUserDataAsync(std::vector<std::string> listKey);
    /// Tries a second time after a second, unless the account is being left.
    engine::Task<backend::ApiResult<>> SaveUserDataAsync(base::OrderedMap<std::string, std::string> dicData,
                                                         bool showErrorPopup = true);

    // Mail, leaderboards and purchases: service_calls.cpp.

    Answer<api::DriftmarkPostListResponse> LoadDriftmarkPostListAsync();
    Answer<api::DriftmarkPostListResponse> LoadPostListAsync();
    engine::Task<int> LoadPostUnreadCountAsync();
    engine::Task<bool> ReadPostAsync(int64_t postId);
    Answer<api::DriftmarkPostClaimResponse> ClaimDriftmarkPostRewardAsync(int64_t postId);
    Answer<api::DriftmarkPostClaimResponse> ClaimPostRewardAsync(int64_t postId);
    Answer<api::LeaderboardListResponse> LoadLeaderboardListAsync(std::string playerRankId,
                                                                  std::optional<std::string> cursor = {},
                                                                  int limit = LEADERBOARD_LIST_LIMIT);
    Answer<api::LeaderboardEntryResponse> LoadMyRankAsync(std::string playerRankId, bool showError = true);
    engine::Task<bool> SetLeaderboardScoreAsync(std::string playerRankId, float score,
                                                std::optional<std::string> playerProfile = {});
    /// The target's likes after this one, or -1.
    engine::Task<int64_t> SendLikeAsync(std::string targetPlayerId);
    engine::Task<backend::ApiResult<api::ShopPurchaseIapResult>> PurchaseWithIapAsync(
        std::string shopId, std::string receipt, std::string orderId, double currencyPrice, std::string currencyCode);

    static inline framework::Static<engine::Event<const RelayGameSpec&>> OnGameSpecDataLoaded;
    /// The text is empty when there is none from any source.
    static inline framework::Static<engine::Event<const std::string&>> OnLanguageSpecDataLoaded;
    static inline framework::Static<engine::Event<const std::string&>> OnEtcDataLoaded;
    static inline framework::Static<engine::Event<bool>> OnLevelDataLoaded;
    engine::Event<> OnForceUpdate;
    engine::Event<> OnOptionalUpdate;

    // The clients of the areas that the game calls. Every boot makes new ones.
    std::shared_ptr<api::AuthClient> Auth;
    std::shared_ptr<api::Driftmark_LikeClient> Driftmark_Like;
    std::shared_ptr<api::Driftmark_PostClient> Driftmark_Post;
    std::shared_ptr<api::LeaderboardClient> Leaderboard;
    std::shared_ptr<api::LevelClient> Level;
    std::shared_ptr<api::LobbyClient> Lobby;
    std::shared_ptr<api::PlayerDataClient> PlayerData;
    std::shared_ptr<api::PostClient> Post;
    std::shared_ptr<api::ShopClient> Shop;
    std::shared_ptr<api::SpecClient> Spec;

private:
    void CreateClients(const backend::SharedConfig& internalConfig) override;
    void ClearClients() override;
    void ForEachClient(const auto& visit);

    engine::Task<bool> MayPlayThisVersion(api::CheckVersionResponse response);
    engine::Task<CachedAuthData> ChooseIdentity();
    engine::Task<backend::ApiResult<api::AuthenticateResponse>> LogIn(CachedAuthData identity);
    engine::Task<> AutoLinkSocialInternalAsync();
    engine::Task<backend::ApiResult<>> RefreshLevels(std::string group, std::string startLevelId, int count);

    std::optional<CachedAuthData> _cachedAuthData;
    int _gameSpecVersion = 0;
    int _languageSpecVersion = 0;
    int _etcSpecVersion = 0;
    int64_t _uid = 0;
    std::string _playerId;
    bool _isNewUser = false;
};

}  // namespace game
