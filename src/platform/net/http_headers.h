#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The headers of an HTTP message, in the order they were added. Names ignore case, and a name may repeat.
class HttpHeaders {
public:
    struct Header {
        std::string Name;
        std::string Value;
    };

    HttpHeaders() = default;
    HttpHeaders(std::initializer_list<Header> headers) : _headers(headers) {}

    void Add(std::string_view name, std::string_view value);
    /// Leaves exactly one value under the name.
    void Set(std::string_view name, std::string_view value);
    void Remove(std::string_view name);

    /// The first value of the name.
    std::optional<std::string> Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name).has_value(); }

    /// Each name once, with its values joined by ",".
    HttpHeaders Joined() const;

    /// The name of the first header that could break out of its line on the wire (CR, LF or NUL).
    std::optional<std::string> FindUnsafe() const;

    auto begin() const { return _headers.begin(); }
    auto end() const { return _headers.end(); }

private:
    std::vector<Header> _headers;
};

}  // namespace platform
