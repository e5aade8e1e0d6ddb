#pragma once

#include "backend/http/http_message.h"
#include "local_server/server.h"

/// What the server's operations are given, and the list of them.
namespace local_server {

/// Thrown by an operation to answer with an error.
struct Refusal {
    int Status;
    std::string_view ErrorType;
    std::string Message;

    /// The request itself is wrong.
    static Refusal Invalid(std::string message);
};

/// A request that has passed the checks of its session and signature.
struct Call {
    const ServerConfig& Config;
    const local_server::Conditions& Conditions;
    local_server::Accounts& Accounts;
    const platform::HttpHeaders& Headers;
    std::string Query;
    std::string Body;  ///< Decrypted.
    Account Caller;    ///< The session's account, and the only one whose data the call may touch. Empty without one.

    template <class Record>
    Record ReadBody() const {
        return Read<Record>([this] { return base::Json::Parse(Body); });
    }

    template <class Record>
    Record ReadQuery() const {
        return Read<Record>([this] { return base::ParseQueryString(Query); });
    }

    base::DateTime Now() const { return base::DateTime::FromUnixMilliseconds(Conditions.UnixMilliseconds); }

private:
    template <class Record>
    static Record Read(const auto& parse) {
        try {
            return base::FromJson<Record>(parse());
        } catch (const base::JsonError& error) {
            throw Refusal::Invalid(error.what());
        }
    }
};

struct Route {
    std::string_view Method;
    std::string_view Path;
    /// Gives the answer's data.
    base::Json (*Perform)(Call& call);
    int SuccessStatus = backend::HttpStatus::Ok;
};

const Route* FindRoute(std::string_view method, std::string_view path);

/// The data of an answer that has nothing to say.
base::Json NoData();

/// The first `limit` items as a page; all of them without a limit.
template <class Page, class Item>
base::Json FirstPage(std::vector<Item> items, int limit) {
    Page page;
    page.IsEnd = limit <= 0 || std::ssize(items) <= limit;
    if (!page.IsEnd) items.resize(limit);
    page.CurrentCount = static_cast<int>(items.size());
    page.Items = std::move(items);
    return base::ToJson(page);
}

// content_operations.cpp
base::Json CheckVersion(Call& call);
base::Json GetGameData(Call& call);
base::Json GetLanguage(Call& call);
base::Json ListLevelIds(Call& call);
base::Json GetLevelSnapshot(Call& call);

// account_operations.cpp
base::Json Authenticate(Call& call);
base::Json LinkIdentity(Call& call);
base::Json LoadPlayerData(Call& call);
base::Json StorePlayerData(Call& call);
base::Json VerifyPurchase(Call& call);

// mail_operations.cpp
void DeliverWelcomeMail(Call& call, Account& account);
base::Json ListPosts(Call& call);
base::Json ReadPost(Call& call);
base::Json ClaimPost(Call& call);

// leaderboard_operations.cpp
base::Json SetScore(Call& call);
base::Json ListScores(Call& call);
base::Json GetOwnScore(Call& call);
base::Json Like(Call& call);

}  // namespace local_server
