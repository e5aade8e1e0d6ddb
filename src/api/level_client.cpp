/*
 * Fetches stage definitions in two steps. ListIdWithIndexAsync gets the ids of a range in a group,
 * and ListSnapshotAsync posts ids with the revisions that the client holds and gets levels back
 * with their data. Both pass a constant Operation and the request to Call, and the Fields methods
 * tie the members to their wire names.
 */
#include "api/level_client.h"

#include "api/api_call.h"

namespace api {
namespace {

const Operation kListSnapshot{.Method = "POST", .Path = "api/level/snapshot"};

// A limit of 50 is within the bound and 51 answers 400. A group and id without a matching level
// answer 404 rather than an empty list.
const Operation kListIdWithIndex{
    .Method = "GET",
    .Path = "api/level/list-id",
    .Errors = {{400, "limit이 50 초과"}, {404, "지정한 id와 group에 해당하는 레벨 없음"}},
};

}  // namespace

using enum base::Presence;

void LevelIdListRequest::Fields(base::FieldList& fields) {
    fields("group", Group, Required);
    fields("id", Id, Required);
    fields("limit", Limit, OptionalNonNull);
    fields.Extensions(AdditionalProperties);
}

void LevelIdListResponse::Fields(base::FieldList& fields) {
    fields("ids", Ids, Required);
    fields.Extensions(AdditionalProperties);
}

// An entry with patchCount 3 tells the server that the client holds revision 3 of that level.
void HavingLevelDto::Fields(base::FieldList& fields) {
    fields("id", Id, Required);
    fields("patchCount", PatchCount, Required);
    fields.Extensions(AdditionalProperties);
}

void LevelSnapshotRequest::Fields(base::FieldList& fields) {
    fields("group", Group, Required);
    fields("havingLevels", HavingLevels, Required);
    fields.Extensions(AdditionalProperties);
}

void LevelSnapshotResponse::Fields(base::FieldList& fields) {
    fields("id", Id, Required);
    fields("level", Level, Required);
    fields("patchCount", PatchCount, Required);
    fields("data", Data, Required);
    fields.Extensions(AdditionalProperties);
}

void LevelSnapshotListResponse::Fields(base::FieldList& fields) {
    fields("levels", Levels, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<LevelSnapshotListResponse> LevelClient::ListSnapshotAsync(LevelSnapshotRequest& body,
                                                                CancellationToken token) const {
    return Call<LevelSnapshotListResponse>(&kListSnapshot, Arguments::Body(body), token);
}

Reply<LevelIdListResponse> LevelClient::ListIdWithIndexAsync(LevelIdListRequest& request,
                                                             CancellationToken token) const {
    return Call<LevelIdListResponse>(&kListIdWithIndex, Arguments::Query(request), token);
}

}  // namespace api
