/*
 * Holds what an inventory change looks like on arrival, in two shapes. InventoryEventResponse has
 * mostly plain members and keeps its id, time and metadata as text, while InventoryEventEntity
 * wraps its members in optionals, except Id, and uses a numeric id, parsed times and a metadata
 * map. Both split the change into rewards, consumes and changes.
 */
#pragma once

#include "api/common_records.h"
#include "base/date_time.h"

/// The two forms in which the server reports what it granted, took and changed.
namespace api {

// Consumes use this type through aliases, so both lists hold one C++ type: an overload cannot tell
// them apart, and a new field appears in both.
struct InventoryRewardResponse : backend::MessageBase {
    std::string Id;
    int ItemId = 0;
    int ChangeCount = 0;
    std::int64_t AfterCount = 0;

    void Fields(base::FieldList& fields);
};

using InventoryConsumeResponse = InventoryRewardResponse;

struct InventoryChangeResponse : backend::MessageBase {
    std::string Id;
    int ItemId = 0;
    std::string Metadata;

    void Fields(base::FieldList& fields);
};

struct InventoryEventResponse : backend::MessageBase {
    std::string Id;
    std::string PlayerId;
    std::vector<InventoryRewardResponse> Rewards;
    std::vector<InventoryConsumeResponse> Consumes;
    std::vector<InventoryChangeResponse> Changes;
    std::optional<std::string> RequestId;
    std::string CreatedAt;

    void Fields(base::FieldList& fields);
};

using InventoryEventReward = InventoryRewardResponse;
using InventoryEventConsume = InventoryRewardResponse;

struct InventoryEventChange : backend::MessageBase {
    std::string Id;
    int ItemId = 0;
    JsonMap Metadata;

    void Fields(base::FieldList& fields);
};

struct InventoryEventEntity : backend::MessageBase {
    std::optional<std::string> PlayerId;
    std::optional<std::vector<InventoryEventReward>> Rewards;
    std::optional<std::vector<InventoryEventConsume>> Consumes;
    std::optional<std::vector<InventoryEventChange>> Changes;
    std::optional<base::DateTime> ConfirmedAt;
    std::optional<std::string> RequestId;
    std::int64_t Id = 0;
    std::optional<base::DateTime> CreatedAt;

    void Fields(base::FieldList& fields);
};

}  // namespace api
