/*
 * Takes an address apart from left to right, each step cutting its piece off the front of one view
 * and leaving the delimiter for the next to test. A missing scheme, "://" or host gives none. A
 * fragment ends the path or query and is dropped.
 */
#include "platform/net/uri.h"

#include "base/strings.h"

namespace platform {
namespace {

/// Removes and returns what stands before the first of the `stops`, or all of the text.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

bool Skip(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::optional<Uri> Uri::Parse(std::string_view text) {
    Uri uri;
    uri.Scheme = base::ToLower(TakeUntil(text, ":/?#"));
    if (uri.Scheme.empty() || !Skip(text, "://")) return std::nullopt;

    std::string_view authority = TakeUntil(text, "/?#");
    const size_t colon = authority.rfind(':');
    // A closing bracket at the end means that the last colon belongs to an IPv6 address: "[::1]"
    // has no port, "[::1]:8080" has 8080.
    if (colon != std::string_view::npos && !authority.ends_with(']')) {
        uri.Port = authority.substr(colon + 1);
        authority = authority.substr(0, colon);
    }
    if (authority.empty()) return std::nullopt;
    uri.Host = authority;

    uri.Path = TakeUntil(text, "?#");
    if (uri.Path.empty()) uri.Path = "/";
    if (Skip(text, "?")) uri.Query = TakeUntil(text, "#");
    return uri;
}

}  // namespace platform
