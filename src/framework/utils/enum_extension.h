// Names, parsing, stepping and flags for the enumerations declared with QS_ENUM.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/enum.h"
#include "base/strings.h"
#include "framework/utils/kiv.h"

namespace framework::KivEx {

/// In ascending order of their numbers read as unsigned, so that a NONE of -1 comes last.
template <base::NamedEnum E>
const std::vector<E>& GetEnumValues() {
    // Sorted once for each enumeration, on the first call; later calls return a reference to the
    // same list.
    static const std::vector<E> values = [] {
        std::vector<E> sorted = base::EnumValues<E>();
        // As unsigned, -1 becomes the largest number, so -1, 0, 1 sorts to 0, 1, -1. The stable
        // sort leaves members that share a number in the order EnumValues gave them.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](E a, E b) { return static_cast<unsigned>(a) < static_cast<unsigned>(b); });
        return sorted;
    }();
    return values;
}

template <base::NamedEnum E>
std::string GetEnumString(E value) {
    return base::EnumName(value);
}

template <base::NamedEnum E>
std::string ToEnumString(E value) {
    return base::EnumName(value);
}

template <class E>
constexpr bool IsFlagSet(E value, E flag) {
    // Every bit of the flag must be present: value 5 with flag 3 gives 1, so the answer is false.
    // A flag of 0 counts as set in any value.
    return (static_cast<int64_t>(value) & static_cast<int64_t>(flag)) == static_cast<int64_t>(flag);
}

template <class E>
constexpr E SetFlag(E value, E flag) {
    return static_cast<E>(static_cast<int64_t>(value) | static_cast<int64_t>(flag));
}

template <class E>
constexpr E ClearFlag(E value, E flag) {
    return static_cast<E>(static_cast<int64_t>(value) & ~static_cast<int64_t>(flag));
}

template <class E>
constexpr E ToggleFlag(E value, E flag) {
    // Each bit of the flag flips by itself, so a combined flag can be half set and half cleared: 5
    // with flag 3 becomes 6.
    return static_cast<E>(static_cast<int64_t>(value) ^ static_cast<int64_t>(flag));
}

/// Accepts a name, a number, or names of flags with commas between them.
template <base::NamedEnum E>
std::optional<E> TryParseToEnum(std::string_view value) {
    // The text is tried as a whole first; only when that fails is it split at the commas.
    if (const auto single = base::ParseEnumOrNumber<E>(base::Trim(value))) return single;
    std::optional<E> flags;
    for (const auto& name : base::Split(value, ',')) {
        const auto flag = base::ParseEnum<E>(base::Trim(name));
        // One unknown name rejects the whole text, even if earlier names were good.
        if (!flag) return std::nullopt;
        // The first flag starts from zero and the others are added to it: names numbered 1 and 4
        // give 5.
        flags = SetFlag(flags.value_or(E{}), *flag);
    }
    return flags;
}

/// All of them or none.
template <base::NamedEnum E>
std::optional<std::vector<E>> TryParseToEnums(const std::vector<std::string>& value) {
    std::vector<E> array;
    for (const std::string& text : value) {
        const auto parsed = TryParseToEnum<E>(text);
        if (!parsed) {
            kiv::LogError(base::Format("[KivEx::TryParseToEnums] Try Parse failed. not contained {0}", text));
            // Values parsed so far are dropped. An empty input never gets here and gives an empty
            // list, not none.
            return std::nullopt;
        }
        array.push_back(*parsed);
    }
    return array;
}

template <base::NamedEnum E>
int EnumCount() {
    // The E{} argument only selects the table by its type; its value plays no part.
    return static_cast<int>(EnumTableOf(E{}).Members().size());
}

// Stepping is for enumerations that are numbered from 0 without gaps.

template <base::NamedEnum E>
E Next(E self) {
    // Stops at the last member: with three members, 2 gives min(3, 2) = 2.
    return static_cast<E>(std::min(static_cast<int>(self) + 1, EnumCount<E>() - 1));
}

template <base::NamedEnum E>
E NextLoop(E self) {
    return static_cast<E>((static_cast<int>(self) + 1) % EnumCount<E>());
}

template <base::NamedEnum E>
E Prev(E self) {
    return static_cast<E>(std::max(static_cast<int>(self) - 1, 0));
}

template <base::NamedEnum E>
E PrevLoop(E self) {
    // Adding the count before the remainder keeps the sum from going negative: with three members,
    // 0 gives (0 + 3 - 1) % 3 = 2, where -1 % 3 would stay -1.
    return static_cast<E>((static_cast<int>(self) + EnumCount<E>() - 1) % EnumCount<E>());
}

}  // namespace framework::KivEx
