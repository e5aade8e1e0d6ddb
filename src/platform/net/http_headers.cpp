/*
 * Stores headers as a flat list in the order they were added, so lookup, removal and joining all
 * scan it with one case-blind matcher. Set removes before it adds, which moves a replaced header
 * to the end. FindUnsafe looks for characters that would split a header line.
 */
#include "platform/net/http_headers.h"

#include <algorithm>

#include "base/strings.h"

namespace platform {
namespace {

auto Named(std::string_view name) {
    return [name](const HttpHeaders::Header& header) { return base::EqualsIgnoreCase(header.Name, name); };
}

bool BreaksLine(std::string_view text) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the full length, so the NUL is searched for too; a plain literal would
    // end before it.
    return text.find_first_of("\r\n\0"sv) != std::string_view::npos;
}

}  // namespace

void HttpHeaders::Add(std::string_view name, std::string_view value) {
    _headers.push_back({std::string(name), std::string(value)});
}

void HttpHeaders::Set(std::string_view name, std::string_view value) {
    Remove(name);
    Add(name, value);
}

void HttpHeaders::Remove(std::string_view name) {
    std::erase_if(_headers, Named(name));
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    const auto found = std::find_if(_headers.begin(), _headers.end(), Named(name));
    if (found == _headers.end()) return std::nullopt;
    return found->Value;
}

HttpHeaders HttpHeaders::Joined() const {
    HttpHeaders joined;
    for (const Header& header : _headers) {
        const auto earlier = std::find_if(joined._headers.begin(), joined._headers.end(), Named(header.Name));
        if (earlier == joined._headers.end()) {
            joined._headers.push_back(header);
        } else {
            // The first spelling stays: "Accept: a" and then "accept: b" give "Accept: a,b".
            earlier->Value += "," + header.Value;
        }
    }
    return joined;
}

std::optional<std::string> HttpHeaders::FindUnsafe() const {
    for (const Header& header : _headers) {
        if (BreaksLine(header.Name) || BreaksLine(header.Value)) return header.Name;
    }
    return std::nullopt;
}

}  // namespace platform
