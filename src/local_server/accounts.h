#pragma once

#include <filesystem>

#include "api/auth_client.h"
#include "api/driftmark_post_client.h"
#include "storage/document_database.h"

namespace local_server {

struct Account {
    std::int64_t Uid = 0;
    std::string PlayerId;
    std::string DeviceId;
    bool HasSave = false;
    std::vector<api::DriftmarkPostListItem> Posts;
    /// Oldest first. A digest, because a session's id is all that it takes to use it.
    std::vector<std::string> SessionDigests;
    QS_FIELDS(Uid, PlayerId, DeviceId, HasSave, Posts, SessionDigests)
};

struct Score {
    std::string PlayerId;
    float Value = 0;
    std::string Profile;
    std::int64_t Sequence = 0;  ///< Of two equal scores, the one that was reached first ranks higher.
    QS_FIELDS(PlayerId, Value, Profile, Sequence)
};

/// Everything the server remembers, in one encrypted, owner-only file. Ids and names from a request only ever become
/// keys of documents, never parts of a path or of SQL.
class Accounts {
public:
    /// Throws `platform::StartupError`, and leaves the file as it is, when that cannot be opened.
    Accounts(const std::filesystem::path& file, std::string_view password);

    /// On disk when this returns; when `work` throws, nothing of it has happened.
    void Transact(const std::function<void()>& work);

    std::optional<Account> Find(const std::string& playerId);
    Account Create();
    void Store(const Account& account);

    std::optional<Account> FindByIdentity(api::AuthPlatform platform, const std::string& authId);
    void Link(api::AuthPlatform platform, const std::string& authId, const Account& account);

    std::optional<Account> FindBySession(std::string_view sessionId);
    /// Sessions do not expire, but an account keeps only its latest few. Store the account afterwards.
    std::string OpenSession(Account& account);

    storage::Collection<std::string> SaveOf(const Account& account) { return {_database, "save/" + account.PlayerId}; }
    storage::Collection<Score> Board(const std::string& rankId) { return {_database, "board/" + rankId}; }
    storage::Collection<std::int64_t> Likes() { return {_database, "likes"}; }
    /// The buyer of each verified purchase, by its token.
    storage::Collection<std::string> Purchases() { return {_database, "purchases"}; }

    /// 1, 2, 3, ... for each name.
    std::int64_t NextNumber(std::string_view counter);

private:
    storage::Collection<Account> AllAccounts() { return {_database, "accounts"}; }
    storage::Collection<std::string> Identities() { return {_database, "identities"}; }
    storage::Collection<std::string> Sessions() { return {_database, "sessions"}; }

    storage::DocumentDatabase _database;
};

}  // namespace local_server
