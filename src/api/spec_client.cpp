/*
 * Binds the downloads of the three payloads to six endpoints, one whole and one chunked for each
 * payload. The client methods differ only in the operation they pass to `Call`; requests and
 * replies are shared, and travel as GET queries. A whole payload arrives as compressed bytes,
 * which `GetDataAsString` unpacks on demand. Chunks are handed over as they came, and joining them
 * is left to the caller.
 */
#include "api/spec_client.h"

#include "api/api_call.h"
#include "storage/lz4_size_prefixed_block.h"

namespace api {
namespace {

// Shared by the whole and the chunked game data, which check experiments alike. It concerns only
// requests that carry a non-empty list of experiments.
constexpr std::string_view kStaleExperimentSession =
    "non-empty experiments를 보냈지만 세션이 없거나 최신 세션이 아님 (SESSION_INVALID, SESSION_UID_MISSING, "
    "SESSION_ID_MISSING, SESSION_SUPERSEDED)";
constexpr std::string_view kSnapshotUnavailable =
    "요청한 실험 스냅샷이 sticky 원장과 다르거나 DATA overlay를 완성할 수 없음";

const Operation kGetLanguageData{.Method = "GET", .Path = "api/spec/language"};

const Operation kGetLanguageDataChunks{.Method = "GET", .Path = "api/spec/language/chunks"};

const Operation kGetEtcSpecData{.Method = "GET", .Path = "api/spec/etc"};

const Operation kGetEtcSpecDataChunks{.Method = "GET", .Path = "api/spec/etc/chunks"};

// The statuses ask for different reactions: 400 is a malformed request, 401 a session that is
// missing or no longer the latest, and 503 a snapshot of the experiments that can't be served.
const Operation kGetSpecData{
    .Method = "GET",
    .Path = "api/spec/data",
    .Errors = {{400, "version 또는 experiments 형식 검증 실패"},
               {401, kStaleExperimentSession},
               {503, kSnapshotUnavailable}},
};

const Operation kGetSpecDataChunks{
    .Method = "GET",
    .Path = "api/spec/data/chunks",
    .Errors = {{400, "version, startOffset 또는 experiments 형식 검증 실패"},
               {401, kStaleExperimentSession},
               {503, kSnapshotUnavailable}},
};

}  // namespace

using enum base::Presence;

void SpecGetRequest::Fields(base::FieldList& fields) {
    fields("version", Version, Required);
    fields("experiments", Experiments, Optional);
    fields.Extensions(AdditionalProperties);
}

void SpecChunkRequest::Fields(base::FieldList& fields) {
    fields("version", Version, Required);
    // An int can't be empty, so this is OptionalNonNull while `Experiments` below, a
    // `std::optional`, is Optional.
    fields("startOffset", StartOffset, OptionalNonNull);
    fields("experiments", Experiments, Optional);
    fields.Extensions(AdditionalProperties);
}

void SpecDataResponse::Fields(base::FieldList& fields) {
    fields("data", Data, Required);
    fields("version", Version, Required);
    fields.Extensions(AdditionalProperties);
}

void SpecChunkResponse::Fields(base::FieldList& fields) {
    // These four describe one chunk, not the whole reply: each entry of `SpecChunkListResponse`
    // brings its own offset, size and end mark.
    fields("data", Data, Required);
    fields("totalOffset", TotalOffset, Required);
    fields("totalSize", TotalSize, Required);
    fields("isEnd", IsEnd, Required);
    fields.Extensions(AdditionalProperties);
}

void SpecChunkListResponse::Fields(base::FieldList& fields) {
    // Unlike `SpecDataResponse`, the list carries no version, so the caller must remember which
    // one it asked for.
    fields("chunks", Chunks, Required);
    fields.Extensions(AdditionalProperties);
}

Reply<SpecDataResponse> SpecClient::GetLanguageDataAsync(SpecGetRequest& request, CancellationToken token) const {
    // The request type also has room for experiments, though only the game data's operations list
    // errors about them.
    return Call<SpecDataResponse>(&kGetLanguageData, Arguments::Query(request), token);
}

Reply<SpecChunkListResponse> SpecClient::GetLanguageDataChunksAsync(SpecChunkRequest& request,
                                                                    CancellationToken token) const {
    return Call<SpecChunkListResponse>(&kGetLanguageDataChunks, Arguments::Query(request), token);
}

Reply<SpecDataResponse> SpecClient::GetEtcSpecDataAsync(SpecGetRequest& request, CancellationToken token) const {
    return Call<SpecDataResponse>(&kGetEtcSpecData, Arguments::Query(request), token);
}

Reply<SpecChunkListResponse> SpecClient::GetEtcSpecDataChunksAsync(SpecChunkRequest& request,
                                                                   CancellationToken token) const {
    return Call<SpecChunkListResponse>(&kGetEtcSpecDataChunks, Arguments::Query(request), token);
}

Reply<SpecDataResponse> SpecClient::GetSpecDataAsync(SpecGetRequest& request, CancellationToken token) const {
    return Call<SpecDataResponse>(&kGetSpecData, Arguments::Query(request), token);
}

Reply<SpecChunkListResponse> SpecClient::GetSpecDataChunksAsync(SpecChunkRequest& request,
                                                                CancellationToken token) const {
    return Call<SpecChunkListResponse>(&kGetSpecDataChunks, Arguments::Query(request), token);
}

std::string SpecDataResponse::GetDataAsString() const {
    // Unpacks anew on each call and keeps nothing, so a caller that needs the text more than once
    // should hold on to the result. `Data` stays compressed.
    return storage::LZ4SizePrefixedBlock::DecompressToUtf8String(Data);
}

}  // namespace api
