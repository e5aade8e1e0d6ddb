/*
 * Maps the inventory records to JSON. Nesting rests on the item records having a `Fields` of their
 * own: a use request holds `ConsumeItemDto` entries, and a get answer holds one
 * `InventoryItemResponse`. An entry's id is "inventoryId" where an item is sent but "id" in what
 * comes back, so the two directions cannot share one list.
 */
#include "api/records/inventory_records.h"

namespace api {

using enum base::Presence;

void ConsumeItemDto::Fields(base::FieldList& fields) {
    // Optional, while the item number below is required, so a request can name an item without
    // naming the entry that holds it.
    fields("inventoryId", InventoryId, Optional);
    fields("itemId", ItemId, Required);
    fields("count", Count, Required);
    fields.Extensions(AdditionalProperties);
}

void ChangeItemDto::Fields(base::FieldList& fields) {
    fields("inventoryId", InventoryId, Optional);
    fields("itemId", ItemId, Required);
    fields("metadata", Metadata, Required);
    fields.Extensions(AdditionalProperties);
}

void InventoryUseRequest::Fields(base::FieldList& fields) {
    fields("items", Items, Required);
    fields.Extensions(AdditionalProperties);
}

void InventoryDiffRequest::Fields(base::FieldList& fields) {
    // The three lists are independent of each other, so a diff may carry only consumes, for
    // example.
    fields("rewards", Rewards, OptionalNonNull);
    fields("consumes", Consumes, OptionalNonNull);
    fields("changes", Changes, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void InventoryIdChangeDto::Fields(base::FieldList& fields) {
    fields("oldId", OldId, Required);
    fields("newId", NewId, Required);
    fields.Extensions(AdditionalProperties);
}

void InventoryChangeIdRequest::Fields(base::FieldList& fields) {
    fields("items", Items, Required);
    fields.Extensions(AdditionalProperties);
}

void InventoryListRequest::Fields(base::FieldList& fields) {
    fields("itemIds", ItemIds, OptionalNonNull);
    fields("page", Page, OptionalNonNull);
    fields("limit", Limit, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void InventoryItemResponse::Fields(base::FieldList& fields) {
    fields("id", Id, Required);
    fields("itemId", ItemId, Required);
    fields("count", Count, Required);
    fields("metadata", Metadata, Required);
    fields.Extensions(AdditionalProperties);
}

void InventoryGetResponse::Fields(base::FieldList& fields) {
    fields("item", Item, Required);
    fields.Extensions(AdditionalProperties);
}

}  // namespace api
