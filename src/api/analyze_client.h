#pragma once

#include "api/api_client.h"

/// Sending one log line to the server.
namespace api {

struct AnalyzeLogRequest : backend::RequestBase {
    std::optional<std::string> LogMessage;
    std::optional<std::string> Level;

    void Fields(base::FieldList& fields);
};

class AnalyzeClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<> LogAsync(AnalyzeLogRequest& body, CancellationToken token = {}) const;
};

}  // namespace api
