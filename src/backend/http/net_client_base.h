#pragma once

#include <memory>
#include <string>

#include "base/json.h"

namespace backend {

class HttpClient;
struct HttpRequestMessage;
struct InternalClientConfig;
struct RequestBase;

/// What every API client starts from: the base URL, the shared HTTP client and the request id. A client holds nothing
/// per call, and may be dropped while its calls run.
class NetClientBase {
public:
    explicit NetClientBase(std::shared_ptr<InternalClientConfig> configuration);

    /// Ends with a "/".
    const std::string& BaseUrl() const { return _baseUrl; }

    /// The text of a value in a path or query: bytes as Base64, an array's items joined with ",".
    static std::string ConvertToString(const base::Json& value);

protected:
    std::shared_ptr<HttpClient> CreateHttpClient() const;
    /// A record keeps the id of its first send; a call without a record gets a new one.
    void ApplyRequestId(HttpRequestMessage& request, RequestBase* message) const;

private:
    std::shared_ptr<InternalClientConfig> _configuration;
    std::string _baseUrl;
};

}  // namespace backend
