#pragma once

#include "api/api_client.h"

/// The list of the error codes that the server can answer with.
namespace api {

struct DevErrorCodeItem : backend::MessageBase {
    std::string Code;
    int HttpStatus = 0;
    std::string DefaultMessage;

    void Fields(base::FieldList& fields);
};

struct DevErrorCodeListResponse : backend::ResponseBase {
    std::vector<DevErrorCodeItem> Codes;

    void Fields(base::FieldList& fields);
};

class Dev_ErrorClient final : public ApiClient {
public:
    using ApiClient::ApiClient;

    Reply<DevErrorCodeListResponse> CodesAsync(CancellationToken token = {}) const;
};

}  // namespace api
