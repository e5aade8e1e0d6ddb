#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "backend/http/messages.h"
#include "base/ordered_map.h"
#include "base/record.h"

/// The records that several areas of the server's API share.
///
/// A required text of a request is an optional here, so that one that was never set fails to be written instead of
/// going out empty.
namespace api {

using JsonMap = base::OrderedMap<std::string, base::Json>;

/// For the `WireName` of an enumeration that counts from 0.
template <class Enum>
std::string_view WireNameAt(Enum value, std::initializer_list<std::string_view> names) {
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names.begin()[index] : std::string_view();
}

/// The body of every declared error status.
struct ErrorResponseBody : backend::MessageBase {
    backend::ResponseStatus ResponseStatus;
    backend::ErrorInfo ErrorInfo;

    void Fields(base::FieldList& fields);
};

template <class Item>
struct CursorPage : backend::ResponseBase {
    std::vector<Item> Items;
    std::optional<std::string> Cursor;  ///< Where the next page starts.
    int CurrentCount = 0;
    bool IsEnd = false;

    void Fields(base::FieldList& fields) {
        using enum base::Presence;
        fields("items", Items, Required);
        fields("cursor", Cursor, Optional);
        fields("currentCount", CurrentCount, Required);
        fields("isEnd", IsEnd, Required);
        fields.Extensions(AdditionalProperties);
    }
};

template <class Item, class Total = int>
struct NumberedPage : backend::MessageBase {
    std::vector<Item> Items;
    int TotalPage = 0;
    int CurrentPage = 0;
    Total TotalCount = 0;
    int CurrentCount = 0;

    void Fields(base::FieldList& fields) {
        using enum base::Presence;
        fields("items", Items, Required);
        fields("totalPage", TotalPage, Required);
        fields("currentPage", CurrentPage, Required);
        fields("totalCount", TotalCount, Required);
        fields("currentCount", CurrentCount, Required);
        fields.Extensions(AdditionalProperties);
    }
};

}  // namespace api
