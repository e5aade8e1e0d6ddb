/*
 * Sorts request addresses by their path, using fixed lists and one prefix. Each question first
 * reduces the address with `GetPath`, so an absolute and a relative form of a route get the same
 * answer.
 */
#include "backend/http/route_policy.h"

#include <algorithm>
#include <span>

#include "base/strings.h"
#include "platform/net/uri.h"

namespace backend::RoutePolicy {
namespace {

// Matching is exact, so a route below a listed one needs its own entry: "/api/spec/data" does not
// cover "/api/spec/data/chunks".
constexpr std::string_view SecurityBypassedPaths[] = {
    "/api/auth/authenticate",
    "/api/auth/restore",
    "/api/auth/verify-facebook-oidc",
    "/api/lobby/check-version",
    "/api/spec/data",
    "/api/spec/language",
    "/api/spec/etc",
    "/api/spec/data/chunks",
    "/api/spec/language/chunks",
    "/api/spec/etc/chunks",
    "/api/analyze/log",
    "/api/level/snapshot",
    "/api/level/list-id",
};
// The refresh route is missing from the bypassed list, so unlike a login it needs a session.
constexpr std::string_view SessionUpdatingPaths[] = {"/api/auth/authenticate", "/api/auth/refresh"};
constexpr std::string_view kCustomDomainPrefix = "/api/custom/";

bool IsListed(std::span<const std::string_view> paths, std::string_view uri) {
    const std::string path = GetPath(uri);
    return std::any_of(paths.begin(), paths.end(), [&](auto listed) { return base::EqualsIgnoreCase(path, listed); });
}

}  // namespace

std::string GetPath(std::string_view uri) {
    const auto absolute = platform::Uri::Parse(uri);
    return absolute ? absolute->Path : std::string(uri);
}

bool IsSecurityBypassed(std::string_view uri) {
    return IsListed(SecurityBypassedPaths, uri);
}

bool UpdatesSession(std::string_view uri) {
    return IsListed(SessionUpdatingPaths, uri);
}

bool IsCustomDomain(std::string_view uri) {
    // A path shorter than the prefix is compared whole and fails. The closing slash keeps
    // "/api/customer/x" out.
    return base::EqualsIgnoreCase(GetPath(uri).substr(0, kCustomDomainPrefix.size()), kCustomDomainPrefix);
}

}  // namespace backend::RoutePolicy
