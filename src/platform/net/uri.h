#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// An absolute address taken apart. Path and query stay percent-encoded, as they were written.
struct Uri {
    std::string Scheme;  ///< Lower case.
    std::string Host;    ///< An IPv6 address keeps its brackets.
    std::string Port;    ///< Empty for the scheme's usual port.
    std::string Path;    ///< At least "/".
    std::string Query;   ///< Without the "?".

    /// None when the text is not of the form "scheme://host...".
    static std::optional<Uri> Parse(std::string_view text);

    std::string Authority() const { return Port.empty() ? Host : Host + ":" + Port; }
    std::string PathAndQuery() const { return Query.empty() ? Path : Path + "?" + Query; }
};

}  // namespace platform
