/*
 * Declares the requests and replies for fetching versioned payloads. A whole download names a
 * version and gets one compressed block with its version. A chunked one also names a start offset
 * and gets a list of chunks, each with its own place and end mark. Both can carry the experiments
 * that the player is assigned to.
 */
#pragma once

#include "api/api_client.h"
#include "api/lobby_client.h"

/// Downloads of the three versioned payloads (game data, language texts, and a further text), whole or in chunks.
namespace api {

struct SpecGetRequest : backend::RequestBase {
    int Version = 0;
    // Tells a request that names no experiments from one that sends an empty list.
    std::optional<std::vector<ExperimentAssignmentDto>> Experiments;

    void Fields(base::FieldList& fields);
};

struct SpecChunkRequest : backend::RequestBase {
    int Version = 0;
    // A new request starts at 0, the beginning. To go on with a broken download the caller sets
    // it.
    int StartOffset = 0;
    std::optional<std::vector<ExperimentAssignmentDto>> Experiments;

    void Fields(base::FieldList& fields);
};

struct SpecDataResponse : backend::ResponseBase {
    base::Bytes Data;  ///< One size-prefixed LZ4 block.
    int Version = 0;

    /// The unpacked text, or an empty one when the block is damaged.
    std::string GetDataAsString() const;

    void Fields(base::FieldList& fields);
};

struct SpecChunkResponse : backend::MessageBase {
    base::Bytes Data;
    int TotalOffset = 0;
    int TotalSize = 0;
    // False until a reply is read, so an unfilled chunk doesn't pass for the last one.
    bool IsEnd = false;

    void Fields(base::FieldList& fields);
};

struct SpecChunkListResponse : backend::ResponseBase {
    std::vector<SpecChunkResponse> Chunks;

    void Fields(base::FieldList& fields);
};

class SpecClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<SpecDataResponse> GetLanguageDataAsync(SpecGetRequest& request, CancellationToken token = {}) const;
    Reply<SpecChunkListResponse> GetLanguageDataChunksAsync(SpecChunkRequest& request,
                                                            CancellationToken token = {}) const;
    Reply<SpecDataResponse> GetEtcSpecDataAsync(SpecGetRequest& request, CancellationToken token = {}) const;
    Reply<SpecChunkListResponse> GetEtcSpecDataChunksAsync(SpecChunkRequest& request,
                                                           CancellationToken token = {}) const;
    Reply<SpecDataResponse> GetSpecDataAsync(SpecGetRequest& request, CancellationToken token = {}) const;
    Reply<SpecChunkListResponse> GetSpecDataChunksAsync(SpecChunkRequest& request, CancellationToken token = {}) const;
};

}  // namespace api
