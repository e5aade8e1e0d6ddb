#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose names are known at run time, from the one list of its members:
///
///     QS_ENUM(eItem, NONE, GEM = 100001, GOLD);
///
/// Use it at namespace scope. A value is an integer literal or the name of an earlier member. A header that only needs
/// the type can say `enum class eItem;`.
#define QS_ENUM(Name, ...)                                               \
    enum class Name { __VA_ARGS__ };                                     \
    [[maybe_unused]] inline const ::base::EnumTable& EnumTableOf(Name) { \
        static const ::base::EnumTable table(#Name, #__VA_ARGS__);       \
        return table;                                                    \
    }                                                                    \
    static_assert(true)

namespace base {

enum class EnumCase { Exact, Ignore };

/// The members of one enumeration, in the order of their declaration.
class EnumTable {
public:
    struct Member {
        std::string_view name;
        int value;
    };

    EnumTable(std::string_view typeName, std::string_view declaration);

    std::string_view TypeName() const { return _typeName; }
    std::span<const Member> Members() const { return _members; }
    /// The first member with this value, or null.
    const Member* Find(int value) const;
    const Member* Find(std::string_view name, EnumCase letterCase = EnumCase::Exact) const;
    std::string NameOrNumber(int value) const;
    std::optional<int> ParseNameOrNumber(std::string_view text, EnumCase letterCase) const;

private:
    std::string_view _typeName;
    std::vector<Member> _members;
    std::vector<Member> _byName;
    std::vector<Member> _byValue;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumTableOf(value); };

/// The member's name; a value that is no member gives its number.
template <NamedEnum E>
std::string EnumName(E value) {
    return EnumTableOf(value).NameOrNumber(static_cast<int>(value));
}

template <NamedEnum E>
bool IsEnumMember(E value) {
    return EnumTableOf(value).Find(static_cast<int>(value)) != nullptr;
}

/// Accepts member names only.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name, EnumCase letterCase = EnumCase::Exact) {
    const EnumTable::Member* member = EnumTableOf(E{}).Find(name, letterCase);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

/// Also accepts a decimal number, member or not.
template <NamedEnum E>
std::optional<E> ParseEnumOrNumber(std::string_view text, EnumCase letterCase = EnumCase::Exact) {
    const std::optional<int> value = EnumTableOf(E{}).ParseNameOrNumber(text, letterCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf(E{}).Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace base
