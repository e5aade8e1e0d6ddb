/*
 * Maps inventory events and their parts to JSON keys, in two forms. The response form requires its
 * keys except for requestId, whereas the entity form lets each declared key be absent. No
 * operation is called from here.
 */
#include "api/inventory_events.h"

namespace api {

using enum base::Presence;

void InventoryRewardResponse::Fields(base::FieldList& fields) {
    fields("id", Id, Required);
    fields("itemId", ItemId, Required);
    fields("changeCount", ChangeCount, Required);
    fields("afterCount", AfterCount, Required);
    fields.Extensions(AdditionalProperties);
}

void InventoryChangeResponse::Fields(base::FieldList& fields) {
    fields("id", Id, Required);
    fields("itemId", ItemId, Required);
    fields("metadata", Metadata, Required);
    fields.Extensions(AdditionalProperties);
}

void InventoryEventResponse::Fields(base::FieldList& fields) {
    fields("id", Id, Required);
    fields("playerId", PlayerId, Required);
    fields("rewards", Rewards, Required);
    fields("consumes", Consumes, Required);
    fields("changes", Changes, Required);
    // The one declared key that an event in this form may lack.
    fields("requestId", RequestId, Optional);
    fields("createdAt", CreatedAt, Required);
    fields.Extensions(AdditionalProperties);
}

// Has the same three keys as `InventoryChangeResponse` but is a separate type, so a change to one
// mapping does not reach the other.
void InventoryEventChange::Fields(base::FieldList& fields) {
    fields("id", Id, Required);
    fields("itemId", ItemId, Required);
    fields("metadata", Metadata, Required);
    fields.Extensions(AdditionalProperties);
}

// All eight keys use `OptionalNonNull`: a key may be left out, but one that is present may not be
// null.
void InventoryEventEntity::Fields(base::FieldList& fields) {
    fields("playerId", PlayerId, OptionalNonNull);
    fields("rewards", Rewards, OptionalNonNull);
    fields("consumes", Consumes, OptionalNonNull);
    fields("changes", Changes, OptionalNonNull);
    fields("confirmedAt", ConfirmedAt, OptionalNonNull);
    fields("requestId", RequestId, OptionalNonNull);
    fields("id", Id, OptionalNonNull);
    fields("createdAt", CreatedAt, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

}  // namespace api
