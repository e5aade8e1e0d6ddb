#include "base/enum.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

namespace base {
namespace {

std::string_view WithoutSpaces(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

std::optional<int> ParseWhole(std::string_view text, int radix = 10) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, radix);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

int ValueOf(std::string_view initialiser, std::span<const EnumTable::Member> earlier) {
    std::string literal(initialiser);
    std::erase(literal, '\'');
    if (const auto number = literal.starts_with("0x") ? ParseWhole(literal.substr(2), 16) : ParseWhole(literal)) {
        return *number;
    }
    for (const EnumTable::Member& member : earlier) {
        if (member.name == initialiser) return member.value;
    }
    throw std::logic_error(fmt::format("QS_ENUM: '{}' is neither a literal nor an earlier member", initialiser));
}

}  // namespace

EnumTable::EnumTable(std::string_view typeName, std::string_view declaration) : _typeName(typeName) {
    for (size_t start = 0; start < declaration.size();) {
        const size_t end = std::min(declaration.find(',', start), declaration.size());
        const std::string_view entry = WithoutSpaces(declaration.substr(start, end - start));
        start = end + 1;
        if (const size_t equals = entry.find('='); equals != std::string_view::npos) {
            const int value = ValueOf(WithoutSpaces(entry.substr(equals + 1)), _members);
            _members.push_back({WithoutSpaces(entry.substr(0, equals)), value});
        } else if (!entry.empty()) {
            _members.push_back({entry, _members.empty() ? 0 : _members.back().value + 1});
        }
    }
    _byName = _byValue = _members;
    std::ranges::sort(_byName, {}, &Member::name);
    std::ranges::stable_sort(_byValue, {}, &Member::value);
}

const EnumTable::Member* EnumTable::Find(int value) const {
    const auto found = std::ranges::lower_bound(_byValue, value, {}, &Member::value);
    return found != _byValue.end() && found->value == value ? &*found : nullptr;
}

const EnumTable::Member* EnumTable::Find(std::string_view name, EnumCase letterCase) const {
    const auto found = std::ranges::lower_bound(_byName, name, {}, &Member::name);
    if (found != _byName.end() && found->name == name) return &*found;
    if (letterCase == EnumCase::Exact) return nullptr;

    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const Member& member : _members) {
        if (std::ranges::equal(member.name, name, {}, lower, lower)) return &member;
    }
    return nullptr;
}

std::string EnumTable::NameOrNumber(int value) const {
    const Member* member = Find(value);
    return member ? std::string(member->name) : std::to_string(value);
}

std::optional<int> EnumTable::ParseNameOrNumber(std::string_view text, EnumCase letterCase) const {
    text = WithoutSpaces(text);
    const Member* member = Find(text, letterCase);
    return member ? member->value : ParseWhole(text);
}

}  // namespace base
