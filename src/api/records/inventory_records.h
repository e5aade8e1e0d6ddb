/*
 * Declares requests that use, change, re-key and list inventory entries, and the answers that
 * describe them. The item DTOs are building blocks: requests hold them in vectors, and one DTO
 * serves for both rewards and consumes. Which of the two is meant depends on the list it stands
 * in, not on its type.
 */
#pragma once

#include "api/common_records.h"

/// The records of a server-side inventory. An entry has a text id; the item it holds has a number.
namespace api {

struct ConsumeItemDto : backend::MessageBase {
    std::optional<std::string> InventoryId;
    int ItemId = 0;
    int Count = 0;

    void Fields(base::FieldList& fields);
};

using RewardItemDto = ConsumeItemDto;

struct ChangeItemDto : backend::MessageBase {
    std::optional<std::string> InventoryId;
    int ItemId = 0;
    std::optional<std::string> Metadata;

    void Fields(base::FieldList& fields);
};

struct InventoryUseRequest : backend::MessageBase {
    std::vector<ConsumeItemDto> Items;

    void Fields(base::FieldList& fields);
};

struct InventoryDiffRequest : backend::MessageBase {
    // `RewardItemDto` is the same type as `ConsumeItemDto`, so the compiler will not notice when
    // rewards and consumes are swapped.
    std::optional<std::vector<RewardItemDto>> Rewards;
    std::optional<std::vector<ConsumeItemDto>> Consumes;
    std::optional<std::vector<ChangeItemDto>> Changes;

    void Fields(base::FieldList& fields);
};

struct InventoryIdChangeDto : backend::MessageBase {
    std::optional<std::string> OldId;
    std::optional<std::string> NewId;

    void Fields(base::FieldList& fields);
};

struct InventoryChangeIdRequest : backend::MessageBase {
    std::vector<InventoryIdChangeDto> Items;

    void Fields(base::FieldList& fields);
};

struct InventoryListRequest : backend::MessageBase {
    std::optional<std::vector<int>> ItemIds;
    int Page = 0;
    int Limit = 0;

    void Fields(base::FieldList& fields);
};

struct InventoryItemResponse : backend::MessageBase {
    std::string Id;
    int ItemId = 0;
    // Wider than the `int` count of a `ConsumeItemDto`: with a 32-bit `int`, a count above
    // 2147483647 fits here but not in one request item.
    std::int64_t Count = 0;
    std::string Metadata;

    void Fields(base::FieldList& fields);
};

struct InventoryGetResponse : backend::MessageBase {
    InventoryItemResponse Item;

    void Fields(base::FieldList& fields);
};

// Passes `std::int64_t` as the page's second argument, which the chat lists leave at its default.
struct InventoryListResponse : NumberedPage<InventoryItemResponse, std::int64_t> {};

}  // namespace api
