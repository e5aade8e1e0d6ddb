// Small text helpers of the in-house libraries: joining URLs, cutting between markers, and keying maps by enumeration.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/enum.h"
#include "base/format.h"
#include "base/log.h"

namespace framework {

class TechUtility {
public:
    /// With exactly one slash between the parts.
    static std::string CombineUrl(std::string_view uri1, std::string_view uri2);
    /// The text between the first `prev` and the first `next`, provided that they come in this order.
    static std::optional<std::string> TryGetBetweenString(std::string_view total, std::string_view prev,
                                                          std::string_view next);

    /// Re-keys a map by the members that its numbers or names stand for. At the first key that is no member it logs and
    /// gives up, leaving in `toDic` what it had converted.
    template <class FromMap, class ToMap>
    static bool TryConvertToDictionary(const FromMap& fromDic, ToMap& toDic) {
        toDic.clear();
        for (const auto& [key, value] : fromDic) {
            const auto member = TryConvert<typename ToMap::key_type>(key);
            if (!member) return false;
            if (toDic.contains(*member)) throw std::invalid_argument("Two keys stand for " + base::EnumName(*member));
            toDic[*member] = value;
        }
        return true;
    }

private:
    template <base::NamedEnum E, class Key>
    static std::optional<E> TryConvert(const Key& fromEnum) {
        const std::string_view typeName = EnumTableOf(E{}).TypeName();
        if constexpr (std::is_same_v<Key, int>) {
            if (base::IsEnumMember(static_cast<E>(fromEnum))) return static_cast<E>(fromEnum);
            base::LogError(base::Format("{0}는 {1}에 존재하지 않는 index입니다.", fromEnum, typeName));
        } else if constexpr (std::is_convertible_v<Key, std::string_view>) {
            if (const auto member = base::ParseEnum<E>(fromEnum)) return member;
            base::LogError(base::Format("{0}는 {1}에 존재하지 않는 element입니다.", fromEnum, typeName));
        } else {
            base::LogError("key는 int 혹은 string만 지정해주세요");
        }
        return std::nullopt;
    }
};

}  // namespace framework
