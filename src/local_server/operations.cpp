/*
 * Maps a request's method and path to the function that carries it out, and holds the small
 * answers that operations share. The server looks a route up here and later calls its `Perform`.
 */
#include "local_server/operations.h"

#include "api/net_error_code.h"

namespace local_server {
namespace {

// A row without a status answers with `Ok`. A new operation can be reached only once it has a row
// here.
constexpr Route kRoutes[] = {
    {"POST", "/api/lobby/check-version", CheckVersion},
    {"GET", "/api/spec/data", GetGameData},
    {"GET", "/api/spec/language", GetLanguage},
    {"GET", "/api/level/list-id", ListLevelIds},
    {"POST", "/api/level/snapshot", GetLevelSnapshot},
    {"POST", "/api/auth/authenticate", Authenticate},
    {"POST", "/api/auth/create", LinkIdentity, backend::HttpStatus::Created},
    {"GET", "/api/player-data/list", LoadPlayerData},
    {"POST", "/api/player-data/set", StorePlayerData},
    {"POST", "/api/shop/purchase-iap", VerifyPurchase},
    {"GET", "/api/custom/post/list", ListPosts},
    {"POST", "/api/post/read", ReadPost},
    {"POST", "/api/custom/post/reward", ClaimPost},
    {"POST", "/api/leaderboard/set", SetScore},
    {"GET", "/api/leaderboard/list", ListScores},
    {"GET", "/api/leaderboard/player", GetOwnScore},
    {"POST", "/api/custom/like", Like},
};

}  // namespace

Refusal Refusal::Invalid(std::string message) {
    return {backend::HttpStatus::BadRequest, api::NetErrorCode::VALIDATION_FAILED, std::move(message)};
}

// Both parts must match exactly, including case and any trailing slash. The pointer stays valid,
// as the table is static; null means that there is no such operation.
const Route* FindRoute(std::string_view method, std::string_view path) {
    for (const Route& route : kRoutes) {
        if (route.Method == method && route.Path == path) return &route;
    }
    return nullptr;
}

// An empty object, not null, which is what a forced success carries.
base::Json NoData() {
    return base::Json::Object{};
}

}  // namespace local_server
