/*
 * Stores accounts, identities, sessions and counters as documents of one database. Identities and
 * sessions hold only a player id, so finding an account through them takes a second lookup, and
 * gives none if either document is missing. An Account is a plain copy: Create and OpenSession
 * leave their changes in it, and they last only once the caller passes it to Store.
 */
#include "local_server/accounts.h"

#include "base/crypto.h"
#include "base/format.h"
#include "base/strings.h"
#include "platform/startup_error.h"

namespace local_server {
namespace {

using storage::DocumentDatabase;

constexpr std::int64_t kUidBase = 100'000;
constexpr size_t kSessionIdBytes = 16;
constexpr size_t kSessionsPerAccount = 8;

// A function of its own, so that the constructor's initializer can turn a database error into a
// start-up message that tells the user what to do.
DocumentDatabase Open(const std::filesystem::path& file, std::string_view password) {
    try {
        return DocumentDatabase(file, password, DocumentDatabase::Mode::ReadWrite);
    } catch (const storage::DatabaseError& error) {
        throw platform::StartupError(
            base::Format("The saved games in {0} cannot be opened ({1}). Restore the file from a backup, or move it "
                         "away to start anew.",
                         file.string(), error.what()));
    }
}

std::string IdentityKey(api::AuthPlatform platform, const std::string& authId) {
    return base::Format("{0}:{1}", WireName(platform), authId);
}

std::string Digest(std::string_view sessionId) {
    return base::ToHex(base::Sha256(base::AsBytes(sessionId)));
}

}  // namespace

Accounts::Accounts(const std::filesystem::path& file, std::string_view password) : _database(Open(file, password)) {}

void Accounts::Transact(const std::function<void()>& work) {
    _database.BeginTrans();
    try {
        work();
        // A commit that reports false is made an exception, so that it takes the same way out as a
        // failure of the work: rolled back, and seen by the caller.
        if (!_database.Commit()) throw storage::DatabaseError("the transaction was lost");
    } catch (...) {
        _database.Rollback();
        throw;
    }
}

std::optional<Account> Accounts::Find(const std::string& playerId) {
    return AllAccounts().FindById(playerId);
}

Account Accounts::Create() {
    // NextNumber starts at 1, so the first account gets the uid 100001 and the id "player-100001".
    const std::int64_t uid = kUidBase + NextNumber("accounts");
    return {.Uid = uid, .PlayerId = base::Format("player-{0}", uid)};
}

void Accounts::Store(const Account& account) {
    AllAccounts().Upsert(account.PlayerId, account);
}

std::optional<Account> Accounts::FindByIdentity(api::AuthPlatform platform, const std::string& authId) {
    const auto playerId = Identities().FindById(IdentityKey(platform, authId));
    return playerId ? Find(*playerId) : std::nullopt;
}

void Accounts::Link(api::AuthPlatform platform, const std::string& authId, const Account& account) {
    Identities().Upsert(IdentityKey(platform, authId), account.PlayerId);
}

std::optional<Account> Accounts::FindBySession(std::string_view sessionId) {
    const auto playerId = Sessions().FindById(Digest(sessionId));
    return playerId ? Find(*playerId) : std::nullopt;
}

std::string Accounts::OpenSession(Account& account) {
    std::string sessionId = base::ToHex(base::SecureRandomBytes(kSessionIdBytes));
    std::vector<std::string>& digests = account.SessionDigests;
    // The same digest goes into the sessions and into the account's list; the list is how the
    // oldest session is found later.
    Sessions().Upsert(digests.emplace_back(Digest(sessionId)), account.PlayerId);
    // The ninth session pushes out the first, whose document is deleted too, so that its id stops
    // working.
    if (digests.size() > kSessionsPerAccount) {
        Sessions().Delete(digests.front());
        digests.erase(digests.begin());
    }
    return sessionId;
}

std::int64_t Accounts::NextNumber(std::string_view counter) {
    const storage::Collection<std::int64_t> counters(_database, "counters");
    const std::int64_t next = counters.FindById(counter).value_or(0) + 1;
    counters.Upsert(counter, next);
    return next;
}

}  // namespace local_server
