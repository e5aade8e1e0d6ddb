// Enumerators that a table stores as text. Only exact names count: no other letter case, and no numbers.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "base/enum.h"

namespace storage::SpecDataEnumHelper {

template <base::NamedEnum E>
std::optional<E> Parse(std::string_view value) {
    return base::ParseEnum<E>(value);
}

/// Texts that name no member are skipped.
template <base::NamedEnum E>
std::vector<E> Parse(std::span<const std::string> values) {
    std::vector<E> members;
    for (const std::string& value : values) {
        if (const std::optional<E> member = base::ParseEnum<E>(value)) members.push_back(*member);
    }
    return members;
}

}  // namespace storage::SpecDataEnumHelper
