#pragma once

#include <string>
#include <string_view>

/// The routes that the handler chain treats apart. The whole path is compared, ignoring case, so the base URL must have
/// no path of its own.
namespace backend::RoutePolicy {

/// The path of an absolute address; a relative one as it was written.
std::string GetPath(std::string_view uri);

/// Travels as plain JSON and needs no session.
bool IsSecurityBypassed(std::string_view uri);

/// A successful answer carries a new session.
bool UpdatesSession(std::string_view uri);

bool IsCustomDomain(std::string_view uri);

}  // namespace backend::RoutePolicy
